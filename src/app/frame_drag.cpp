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
// enough to cost nothing; it runs only while a button is held on a change.
constexpr int kPollMilliseconds = 40;

#ifndef Q_OS_WIN
xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}
#endif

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
  if (poll_.isActive()) return;  // the end of the drag is polled for
  // A change while a button is held is a drag of the frame or of the title
  // bar; which of the two shows when it is over.
  if (by_window_system && MouseButtonHeld()) {
    drag_start_in_normal_state_ = rest_in_normal_state_;
    last_polled_ = ServerOuterRect();
    poll_.start();
    return;
  }
  rest_ = OuterRect();
  rest_in_normal_state_ = window_.windowState() == Qt::WindowNoState;
}

void FrameDragWatch::PollDragEnd() {
  const SizingRect now = ServerOuterRect();
  const bool moving = now != last_polled_;
  last_polled_ = now;
  if (moving || MouseButtonHeld()) return;

  poll_.stop();
  const SizingRect before = rest_;
  rest_ = now;
  rest_in_normal_state_ = window_.windowState() == Qt::WindowNoState;
  const bool resized = now.Right - now.Left != before.Right - before.Left ||
                       now.Bottom - now.Top != before.Bottom - before.Top;
  if (resized && drag_start_in_normal_state_ && rest_in_normal_state_) emit Ended(before, now);
}

SizingRect FrameDragWatch::OuterRect() const { return WithFrame(window_.geometry()); }

SizingRect FrameDragWatch::ServerOuterRect() const {
#ifndef Q_OS_WIN
  // Qt learns the window's place and size from separate notifications of the
  // window manager, so during a drag of the top or left edge its record can
  // hold the new place with the old size; the X server's is exact.
  if (xcb_connection_t* connection = X11Connection()) {
    const xcb_window_t id = window_.winId();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto geometry = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const auto place = Owned(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr));
    if (geometry && place) return WithFrame(QRect(place->dst_x, place->dst_y, geometry->width, geometry->height));
  }
#endif
  return OuterRect();
}

SizingRect FrameDragWatch::WithFrame(const QRect& client) const {
  const QRect outer = window_.frameGeometry();
  const QRect inner = window_.geometry();
  return {client.left() - (inner.left() - outer.left()), client.top() - (inner.top() - outer.top()),
          client.right() + 1 + (outer.right() - inner.right()),
          client.bottom() + 1 + (outer.bottom() - inner.bottom())};
}

bool MouseButtonHeld() {
#ifndef Q_OS_WIN
  // The window manager grabs the pointer during a drag, so Qt sees no button
  // events then; the server still knows which buttons are down.
  if (xcb_connection_t* connection = X11Connection()) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto pointer = Owned(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    constexpr std::uint16_t kButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                       XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 |
                                       XCB_KEY_BUT_MASK_BUTTON_5;
    return pointer && (pointer->mask & kButtons) != 0;
  }
#endif
  return QGuiApplication::mouseButtons() != Qt::NoButton;
}
