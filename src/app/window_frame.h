#pragma once

// The window system's account of a top-level window: the frame the window
// manager puts around it, whether the window is in its normal state, drags of
// that frame by the user, and the window's destruction by another program.
// On X11 the window's own events tell these too late or not at all, so the
// account there comes from the X server itself; elsewhere Qt's record serves.
// Sizes are in Qt's logical pixels.

#include <QMargins>
#include <QObject>
#include <QSize>
#include <memory>

#include "app/window_sizing.h"

class QWidget;

/// How the device pixels of the screen that shows `window` map to logical ones.
PixelScale ScaleOf(const QWidget& window);

class WindowFrame : public QObject {
  Q_OBJECT
 public:
  /// The account of `window`, a top-level widget that must outlive it: the X
  /// server's when the program runs on X11 and reaches the server, else Qt's.
  static std::unique_ptr<WindowFrame> For(QWidget& window);

  /// Before the window is first shown: asks the window manager for the frame
  /// it will add and waits briefly for the answer, so that the first sizes
  /// can count it. Without an answer the frame is 0 until it is known.
  virtual void RequestExtents() = 0;
  /// The widths of the frame; 0 where there is none or it is not known yet.
  virtual QMargins Extents() const = 0;
  /// Whether the window is neither maximised, full-screen, minimised nor
  /// shaded.
  virtual bool InNormalState() const = 0;
  /// The program is about to move or resize the window itself: the change is
  /// not the user's.
  virtual void NoteOwnChange() = 0;
  /// The client size nearest to `size` that the window manager keeps as it
  /// is: one that keeps to the resize increment announced for the window.
  virtual QSize KeptSize(QSize size) const = 0;

 signals:
  /// The frame's widths or the window's state have changed.
  void Changed();
  /// The user has dragged the frame to a new size and let go: by `edge` (a
  /// SizingEdge), to the outer rectangle `after`.
  void DragEnded(unsigned edge, SizingRect after);
  /// Another program has destroyed the window.
  void Destroyed();
};
