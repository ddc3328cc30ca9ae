#pragma once

// Tells when the user has resized a top-level window by dragging its frame
// with the mouse, where the window system reports a resize only after the
// window manager has made it (X11). The window manager owns the drag and
// sizes the window from the pointer at every step, so the window must not
// answer each step with sizes of its own: the two would fight, and the frame
// would jitter. The drag is reported once, when it is over.
//
// A drag begins with a size change by the window system while a mouse button
// is held, the window being in its normal state before and after; it ends
// when every button is up and the window's place and size have come to rest.
// Size changes the program makes itself, changes by other programs (no
// button held), maximising and restoring are no drags.

#include <QObject>
#include <QTimer>
#include <optional>

#include "app/window_sizing.h"

class QWidget;

class FrameDragWatch : public QObject {
  Q_OBJECT
 public:
  /// Watches `window`, which must outlive this object.
  explicit FrameDragWatch(QWidget& window);

 signals:
  /// A drag is over: the window's outer rectangle, frame included, before the
  /// drag and now.
  void Ended(SizingRect before, SizingRect after);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NoteGeometry(bool by_window_system);
  void PollDragEnd();
  SizingRect OuterRect() const;

  QWidget& window_;
  QTimer poll_;
  SizingRect rest_;  // the outer rectangle while no drag runs
  bool rest_in_normal_state_ = true;
  std::optional<SizingRect> drag_start_;
  SizingRect last_polled_;
};

/// Whether a mouse button is held now, also while the window manager has
/// grabbed the pointer for a move or a resize.
bool MouseButtonHeld();
