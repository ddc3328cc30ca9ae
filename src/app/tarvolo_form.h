#pragma once

// TTarvoloForm, the program's one window. It starts with a splash, then
// offers the supercluster choice with the advertisement line at its foot and
// a disclaimer over it; the engine, which the window owns from its first
// showing until it is destroyed, then asks the items and shows the result in
// the window's controls. The click handlers run the engine's routes inside
// themselves, so the other handlers can run nested while a route waits.
//
// Sizes are in Qt's logical pixels, 96 to the inch at a scale of 1; window
// sizes are outer sizes, frame included, with the frame the window system
// reports (WindowFrame).

#include <QMargins>
#include <QWidget>
#include <memory>

#include "app/qt_controls.h"
#include "app/qt_image.h"
#include "app/splash_image.h"
#include "app/window_frame.h"
#include "app/window_sizing.h"
#include "engine/honos_plus.h"

class QLabel;
class QTimer;

class TTarvoloForm : public QWidget {
  Q_OBJECT
 public:
  TTarvoloForm();
  /// Frees the engine (FormDestroy) before the controls go.
  ~TTarvoloForm() override;

  // The window's controls, owned by the window.
  QtRadioGroup* AntwoordenRadioGroup;
  QtPanel* VraagPanel;
  QtPanel* ResultaatPanel;
  QtPanel* SuperclusterPanel;
  QtRadioGroup* SuperClusterRadioGroup;
  QtImageControl* ResultaatImage;
  QtComboBox* ResultaatComboBox;
  QtPanel* SelecteerPanel;
  QtButton* SelecteerButton;
  QLabel* ResultaatSelecteerLabel;
  QLabel* SelecteerUitlegLabel;
  QtPanel* AntwoordKnoppenPanel;
  QtButton* TerugButton;
  QtPanel* SplashPanel;
  QtSplashImage* SplashImage;
  QTimer* SplashTimer;
  QtPanel* ReclamePanel;
  ClickLabel* ReclameLabel;

  /// The sample flag: set by the engine when this run is drawn for the sample.
  bool Steekproef = false;

  // Event handlers. A handler that calls the engine shows an exception from
  // it in a message box and returns; none lets one escape.
  void FormShow();
  void SuperClusterRadioGroupClick();
  void FormCloseQuery();
  void ResultaatComboBoxChange();
  void SelecteerButtonClick();
  void ResultaatPanelResize();
  void FormDestroy();
  void TerugButtonClick();
  void SplashTimerTimer();
  void ReclameLabelClick();

  /// The window's size with its frame, as the sizes above count it.
  QSize OuterSize() const;
  /// The window's top-left corner, frame included.
  QPoint OuterTopLeft() const;

 signals:
  /// The window has closed; the program ends once the running handler returns.
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
#ifdef Q_OS_WIN
  /// Applies the drag rule to WM_SIZING's proposed rectangle, then passes it on.
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  void BuildLayout();
  void ConnectHandlers();
  void ToonResultaatMessage();
  /// The height rule: while the result shows, gives the window the height at
  /// which the diagram's image is its width / 2.2 high.
  void ZetHoogte();
  /// The drag rule where the window system reports a resize only after the
  /// window manager has made it (X11): once the user's drag of the frame by
  /// `edge` is over, the edge the rule names takes the size at which the
  /// image has its ratio, from the sizes the drag ended with.
  void FollowFrameDrag(unsigned edge, SizingRect after);
  PixelSize ImageSize();

  /// Follows a frame that the window manager adds or changes while the
  /// window is in its normal state: the minimum outer size stays, and while
  /// the splash shows, so do its outer size and its place in the middle.
  /// Nothing else changes size: outside the normal state the window manager
  /// owns the size, and would take a change as a wish to leave that state.
  void AdoptFrame();
  // Each sets an outer size as the wanted size less the frame now known.
  void SetOuterHeight(int height);
  void SetOuterWidth(int width);
  /// Places the client area inside `outer` by the frame now known, rather
  /// than asking for the frame's corner: the window manager keeps the client
  /// area where it is asked to be (static gravity), whatever the frame.
  void SetOuterGeometry(const SizingRect& outer);
  void CentreOnScreen();
  /// The size of the screen's available area, which no sizing rule exceeds.
  PixelSize ScreenLimit() const;

  std::unique_ptr<THonosPlus> HonosPlus;
  std::unique_ptr<WindowFrame> frame_;
  QMargins adopted_frame_;  // the frame the minimum size was last set for
  bool shown_ = false;
};
