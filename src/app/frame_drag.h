#pragma once

// Tells when the user has resized a top-level window by dragging its frame
// with the mouse, where the window system reports a resize only after the
// window manager has made it (X11). The window manager owns the drag and
// sizes the window from the pointer at every step, so the window must not
// answer each step with sizes of its own: the two would fight, and the frame
// would jitter. The drag is reported once, when it is over.
//
// A drag begins with a change of place or size by the window system while a
// mouse button is held, and ends when every button is up and the window's
// place and size have come to rest. It was a drag of the frame when the size
// changed, the window being in its normal state before and after. Size
// changes the program makes itself, changes by other programs (no button
// held), maximising and restoring are no drags.

#include <QObject>
#include <QTimer>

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
  /// Where the window is, frame included: by Qt's record, which is exact at
  /// rest and for the program's own changes, before the X server has made them.
  SizingRect OuterRect() const;
  /// The same, from the X server, which is exact during and after a drag.
  SizingRect ServerOuterRect() const;
  SizingRect WithFrame(const QRect& client) const;

  QWidget& window_;
  QTimer poll_;             // runs from a change with a button held until it is over
  SizingRect rest_;         // the outer rectangle before that change
  bool rest_in_normal_state_ = true;
  bool drag_start_in_normal_state_ = true;
  SizingRect last_polled_;
};

/// Whether a mouse button is held now, also while the window manager has
/// grabbed the pointer for a move or a resize.
bool MouseButtonHeld();
