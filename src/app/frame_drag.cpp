#include "app/frame_drag.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>

#ifndef Q_OS_WIN
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

// Often enough that the correction follows the release at once, seldom
// enough to cost nothing; it runs only during a drag.
constexpr int kPollMilliseconds = 40;

}  // namespace

FrameDragWatch::FrameDragWatch(QWidget& window) : QObject(&window), window_(window) {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, &FrameDragWatch::PollDragEnd);
  window_.installEventFilter(this);
}

bool FrameDragWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
    NoteGeometry(event->spontaneous());
  return false;
}

void FrameDragWatch::NoteGeometry(bool by_window_system) {
  if (drag_start_) return;  // the end of the drag is polled for
  const SizingRect now = OuterRect();
  const bool in_normal_state = window_.windowState() == Qt::WindowNoState;
  // A drag of the left or top edge moves the window as well as resizing it;
  // whichever of the two events comes first sees the new size.
  const bool resized = now.Right - now.Left != rest_.Right - rest_.Left ||
                       now.Bottom - now.Top != rest_.Bottom - rest_.Top;
  if (resized && by_window_system && in_normal_state && rest_in_normal_state_ && MouseButtonHeld()) {
    drag_start_ = rest_;
    last_polled_ = now;
    poll_.start();
    return;
  }
  rest_ = now;
  rest_in_normal_state_ = in_normal_state;
}

void FrameDragWatch::PollDragEnd() {
  const SizingRect now = OuterRect();
  const bool moving = now != last_polled_;
  last_polled_ = now;
  if (moving || MouseButtonHeld()) return;

  poll_.stop();
  const SizingRect before = *drag_start_;
  drag_start_.reset();
  rest_ = now;
  rest_in_normal_state_ = window_.windowState() == Qt::WindowNoState;
  if (rest_in_normal_state_) emit Ended(before, now);
}

SizingRect FrameDragWatch::OuterRect() const {
  const QRect outer = window_.frameGeometry();
  return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

bool MouseButtonHeld() {
#ifndef Q_OS_WIN
  // The window manager grabs the pointer during a drag, so Qt sees no button
  // events then; the server still knows which buttons are down.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
    constexpr std::uint16_t kButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                       XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 |
                                       XCB_KEY_BUT_MASK_BUTTON_5;
    return reply && (reply->mask & kButtons) != 0;
  }
#endif
  return QGuiApplication::mouseButtons() != Qt::NoButton;
}
