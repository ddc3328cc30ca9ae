#include "app/x11_window_frame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/sync.h>
#include <xcb/xinput.h>

namespace {

// Often enough that the correction follows the release at once, seldom
// enough to cost nothing; polls run only while a drag may be ending.
constexpr int kPollMilliseconds = 40;
// How long the first showing waits for the window manager to tell its frame.
constexpr auto kFrameAnswerWait = std::chrono::milliseconds(500);

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

// The atoms of `names`, asked for together: one wait for the server, not one
// each, which counts on a remote display.
template <std::size_t N>
std::array<xcb_atom_t, N> InternAtoms(xcb_connection_t* connection, const std::array<const char*, N>& names) {
  std::array<xcb_intern_atom_cookie_t, N> cookies;
  for (std::size_t i = 0; i < N; ++i)
    cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
  std::array<xcb_atom_t, N> atoms;
  for (std::size_t i = 0; i < N; ++i) {
    const auto reply = Owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return atoms;
}

// The 32-bit values of a property, empty when it is not set or has another type.
template <typename Value>
std::vector<Value> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                            xcb_atom_t type) {
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const Value*>(xcb_get_property_value(reply.get()));
  return std::vector<Value>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// Asks for the server's raw button, motion and key events on `root`, which
// reach every client that asks, also during another client's grab, from
// XInput 2.1 on. A server without them tells no button, and so no drag by the
// mouse.
void SelectRawInput(xcb_connection_t* connection, xcb_window_t root) {
  const auto version = Owned(
      xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
  if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1)) return;
  struct {
    xcb_input_event_mask_t head;
    std::uint32_t mask;
  } select{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE |
               XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
               XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
  xcb_input_xi_select_events(connection, root, 1, &select.head);
}

// Buttons 4 to 7 are the wheel's: turning it is no drag.
bool IsWheel(std::uint32_t button) { return button >= 4 && button <= 7; }

// Waits until the server has carried out every request sent on `connection`;
// the events it made before then are queued by the time this returns.
void Sync(xcb_connection_t* connection) {
  Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Waits until the server has carried out every request Qt has made so far,
// so that another connection sees the windows Qt has created.
void SyncWithQt() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (xcb_connection_t* qt = x11 ? x11->connection() : nullptr) Sync(qt);
}

}  // namespace

std::unique_ptr<X11WindowFrame> X11WindowFrame::Connect(QWidget& window) {
  const xcb_window_t id = window.winId();
  SyncWithQt();
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const auto geometry =
      xcb_connection_has_error(connection)
          ? Owned<xcb_get_geometry_reply_t>(nullptr)
          : Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (!geometry) {
    xcb_disconnect(connection);
    return nullptr;
  }
  const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(connection, &xcb_input_id);
  const std::uint8_t xinput_opcode = xinput && xinput->present ? xinput->major_opcode : 0;
  // The root of the window's own screen, which need not be the first.
  return std::unique_ptr<X11WindowFrame>(new X11WindowFrame(window, connection, geometry->root, xinput_opcode));
}

X11WindowFrame::X11WindowFrame(QWidget& window, xcb_connection_t* connection, xcb_window_t root,
                               std::uint8_t xinput_opcode)
    : window_(window),
      connection_(connection),
      id_(window.winId()),
      root_(root),
      xinput_opcode_(xinput_opcode),
      atoms_([connection] {
        const auto a = InternAtoms<14>(
            connection, {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED",
                         "_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN",
                         "_NET_WM_STATE_SHADED", "WM_PROTOCOLS", "_NET_WM_SYNC_REQUEST",
                         "_NET_WM_SYNC_REQUEST_COUNTER", "_GTK_EDGE_CONSTRAINTS"});
        return Atoms{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13]};
      }()),
      drag_(WindowPlace{}),
      notifier_(xcb_get_file_descriptor(connection), QSocketNotifier::Read) {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, &X11WindowFrame::Poll);
  read_soon_.setSingleShot(true);
  read_soon_.setInterval(0);
  connect(&read_soon_, &QTimer::timeout, this, &X11WindowFrame::ReadEvents);
  connect(&notifier_, &QSocketNotifier::activated, this, &X11WindowFrame::ReadEvents);

  const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE |
                                XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_ENTER_WINDOW;
  xcb_change_window_attributes(connection_, id_, XCB_CW_EVENT_MASK, &events);
  if (xinput_opcode_ != 0) SelectRawInput(connection_, root_);
  // The screen's size as the connection's setup gives it: no wait for the
  // server at start-up.
  for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection_)); roots.rem; xcb_screen_next(&roots)) {
    if (roots.data->root == root_) screen_ = QSize(roots.data->width_in_pixels, roots.data->height_in_pixels);
  }
  ReadExtents();
  drag_ = FrameDrag(Place());
  QCoreApplication::instance()->installNativeEventFilter(this);

  // When Qt scales, it gives the window manager a resize increment of a few
  // device pixels and, for a window whose base size was never set, its
  // default of -1 by -1 times the factor as the base size. fluxbox takes -2
  // for a huge unsigned number and sizes a window that was placed before it
  // was shown to 65534 by 65534. The window's sizes start at 0.
  window_.windowHandle()->setBaseSize(QSize(0, 0));
}

X11WindowFrame::~X11WindowFrame() {
  notifier_.setEnabled(false);
  xcb_disconnect(connection_);
}

void X11WindowFrame::RequestExtents() {
  if (!WindowManagerSupports(atoms_.request_frame_extents)) return;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id_;
  request.type = atoms_.request_frame_extents;
  xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection_);
  // The window is not shown yet, so nothing else waits on the program.
  const auto deadline = FrameDrag::Clock::now() + kFrameAnswerWait;
  while (!ReadExtents() && FrameDrag::Clock::now() < deadline) QThread::msleep(5);
  ReadEventsSoon();
}

QMargins X11WindowFrame::Extents() const {
  const PixelScale scale = ScaleOf(window_);
  const FrameSides across = ToLogical(FrameSides{extents_.left(), extents_.right()}, scale);
  const FrameSides down = ToLogical(FrameSides{extents_.top(), extents_.bottom()}, scale);
  return {across.Before, down.Before, across.After, down.After};
}

bool X11WindowFrame::InNormalState() const {
  const auto states = Property<xcb_atom_t>(connection_, id_, atoms_.state, XCB_ATOM_ATOM);
  ReadEventsSoon();
  for (const xcb_atom_t state : states) {
    if (state == atoms_.maximized_vert || state == atoms_.maximized_horz || state == atoms_.fullscreen ||
        state == atoms_.hidden || state == atoms_.shaded)
      return false;
  }
  return true;
}

void X11WindowFrame::NoteOwnChange() {
  // The program acts on what Qt's own connection has told it, which may be
  // ahead of this one: what the server had done by now is read first, so that
  // a click the program answers is not taken for the start of a drag.
  Sync(connection_);
  ReadEvents();
  drag_.OwnChange(FrameDrag::Clock::now());
}

bool X11WindowFrame::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto& event = *static_cast<const xcb_generic_event_t*>(message);
  switch (event.response_type & ~0x80) {
    case XCB_CONFIGURE_NOTIFY: {
      const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
      if (configure.window != id_ || !Impossible(configure.width, configure.height)) return false;
      // After Qt's handler of this event, not inside it.
      QMetaObject::invokeMethod(this, &X11WindowFrame::RestoreSize, Qt::QueuedConnection);
      return true;
    }
    case XCB_CLIENT_MESSAGE: {
      // The window manager sends these to the window's own client only, so
      // they are seen here, on Qt's connection, which goes on to answer them.
      const auto& client = reinterpret_cast<const xcb_client_message_event_t&>(event);
      if (client.window == id_ && client.type == atoms_.protocols && client.format == 32 &&
          client.data.data32[0] == atoms_.sync_request) {
        // The value Qt sets the window's counter to once it has drawn the step.
        announced_ = static_cast<std::int64_t>((std::uint64_t{client.data.data32[3]} << 32) | client.data.data32[2]);
        drag_.Announced(FrameDrag::Clock::now());
        UpdatePolling();
      }
      return false;
    }
    default:
      return false;
  }
}

bool X11WindowFrame::Impossible(std::uint16_t width, std::uint16_t height) {
  const auto fits = [&] { return width <= screen_.width() && height <= screen_.height(); };
  if (fits()) return false;
  // The screen may have grown since it was last read (RandR).
  const auto root = Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
  ReadEventsSoon();
  if (root) screen_ = QSize(root->width, root->height);
  return !fits();
}

void X11WindowFrame::RestoreSize() {
  const PixelScale scale = ScaleOf(window_);
  const std::uint32_t size[] = {static_cast<std::uint32_t>(ToDevice(window_.width(), scale)),
                                static_cast<std::uint32_t>(ToDevice(window_.height(), scale))};
  NoteOwnChange();
  xcb_configure_window(connection_, id_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
  xcb_flush(connection_);
}

QSize X11WindowFrame::KeptSize(QSize size) const {
  // WM_NORMAL_HINTS: flags, 4 obsolete fields, the minimum and maximum sizes,
  // the increment, the aspect ratios, the base size. Without a base size the
  // minimum size stands in for it.
  constexpr std::uint32_t kMinimum = 1u << 4, kIncrement = 1u << 6, kBase = 1u << 8;
  const auto hints = Property<std::int32_t>(connection_, id_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
  ReadEventsSoon();
  if (hints.size() < 17 || !(hints[0] & kIncrement)) return size;
  const int base_at = (hints[0] & kBase) ? 15 : (hints[0] & kMinimum) ? 5 : 0;
  const int base_width = base_at ? hints[base_at] : 0;
  const int base_height = base_at ? hints[base_at + 1] : 0;
  const PixelScale scale = ScaleOf(window_);
  return {KeptLength(size.width(), base_width, hints[9], scale),
          KeptLength(size.height(), base_height, hints[10], scale)};
}

void X11WindowFrame::ReadEvents() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    Handle(*event);
    std::free(event);
  }
  if (xcb_connection_has_error(connection_)) {
    notifier_.setEnabled(false);
    poll_.stop();
  }
}

void X11WindowFrame::ReadEventsSoon() const {
  if (!read_soon_.isActive()) read_soon_.start();
}

void X11WindowFrame::Handle(const xcb_generic_event_t& event) {
  switch (event.response_type & ~0x80) {
    case XCB_CONFIGURE_NOTIFY: {
      const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
      if (configure.window != id_ || Impossible(configure.width, configure.height)) break;
      NoteChange();
      // The window manager's own word on the window's place, which answers a
      // probe when nothing has changed since.
      if (event.response_type & 0x80) drag_.Answered();
      break;
    }
    case XCB_ENTER_NOTIFY:
      drag_.InputBack();
      break;
    case XCB_PROPERTY_NOTIFY: {
      const xcb_atom_t atom = reinterpret_cast<const xcb_property_notify_event_t&>(event).atom;
      if (atom == atoms_.gtk_edge_constraints) {
        drag_.Marked(FrameDrag::Clock::now());
        break;
      }
      if (atom == atoms_.frame_extents) {
        const QMargins before = extents_;
        ReadExtents();
        if (extents_ == before) break;
      } else if (atom != atoms_.state) {
        break;
      }
      NoteChange();
      emit Changed();
      break;
    }
    case XCB_FOCUS_OUT:
    case XCB_FOCUS_IN:
      HandleFocus(reinterpret_cast<const xcb_focus_in_event_t&>(event));
      break;
    case XCB_DESTROY_NOTIFY:
      if (reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == id_) emit Destroyed();
      break;
    case XCB_GE_GENERIC: {
      const auto& raw = reinterpret_cast<const xcb_input_raw_button_press_event_t&>(event);
      if (xinput_opcode_ != 0 && raw.extension == xinput_opcode_) HandleRawInput(raw.event_type, raw.detail);
      break;
    }
    default:
      break;
  }
}

void X11WindowFrame::HandleRawInput(std::uint16_t type, std::uint32_t detail) {
  switch (type) {
    case XCB_INPUT_RAW_MOTION:
      drag_.InputBack();
      break;
    case XCB_INPUT_RAW_KEY_PRESS:
    case XCB_INPUT_RAW_KEY_RELEASE: {
      const std::uint8_t key = static_cast<std::uint8_t>(detail);  // X keycodes fit a byte
      // A compositor keeps every key while it resizes the window. A key that
      // goes up here but went down elsewhere was held by its grab, which is
      // over: the Return that ends a resize by the keyboard.
      if (type == XCB_INPUT_RAW_KEY_PRESS || !keys_.test(key)) drag_.InputBack();
      keys_.set(key, type == XCB_INPUT_RAW_KEY_PRESS);
      break;
    }
    case XCB_INPUT_RAW_BUTTON_PRESS:
    case XCB_INPUT_RAW_BUTTON_RELEASE: {
      if (IsWheel(detail) || detail >= 32) return;
      const std::uint32_t held = buttons_;
      if (type == XCB_INPUT_RAW_BUTTON_PRESS) {
        buttons_ |= 1u << detail;
        if (held == 0) drag_.Began(FrameDrag::kButton);
      } else {
        buttons_ &= ~(1u << detail);
        if (held != 0 && buttons_ == 0) drag_.Ended(FrameDrag::kButton, FrameDrag::Clock::now());
      }
      break;
    }
    default:
      return;
  }
  UpdatePolling();
}

void X11WindowFrame::HandleFocus(const xcb_focus_in_event_t& focus) {
  if (focus.event != id_ || focus.detail == XCB_NOTIFY_DETAIL_POINTER) return;
  // A grab of the keyboard takes the focus from the window for as long as it
  // lasts. Any other change of focus ends it for the window: the grab is
  // over, or the focus went elsewhere while it lasted.
  if ((focus.response_type & ~0x80) == XCB_FOCUS_OUT && focus.mode == XCB_NOTIFY_MODE_GRAB) {
    drag_.Began(FrameDrag::kKeyboardGrab);
  } else {
    drag_.Ended(FrameDrag::kKeyboardGrab, FrameDrag::Clock::now());
  }
  UpdatePolling();
}

void X11WindowFrame::NoteChange() {
  drag_.Changed(FrameDrag::Clock::now(), Place());
  UpdatePolling();
}

bool X11WindowFrame::AnnouncementAnswered() {
  if (!sync_counter_) {
    // Qt names the counter when it creates the window; it stays the same.
    const auto counters =
        Property<xcb_sync_counter_t>(connection_, id_, atoms_.sync_request_counter, XCB_ATOM_CARDINAL);
    if (counters.empty()) return false;
    sync_counter_ = counters[0];
  }
  const auto counter =
      Owned(xcb_sync_query_counter_reply(connection_, xcb_sync_query_counter(connection_, *sync_counter_), nullptr));
  ReadEventsSoon();
  if (!counter) return false;
  const auto value = static_cast<std::int64_t>((std::uint64_t(std::uint32_t(counter->counter_value.hi)) << 32) |
                                               counter->counter_value.lo);
  return value >= *announced_;
}

void X11WindowFrame::Poll() {
  ReadEvents();  // what happened before this poll counts first
  const FrameDrag::Clock::time_point now = FrameDrag::Clock::now();
  if (const std::optional<FrameDrag::Drag> drag = drag_.Poll(now, Place())) emit DragEnded(drag->Edge, drag->After);
  // After the poll, which has read the window's size: the step drawn is the
  // latest one.
  if (announced_ && AnnouncementAnswered()) {
    announced_.reset();
    drag_.Drawn(now);
  }
  if (drag_.ProbeDue(now)) {
    // A window manager that holds the resize ignores the request; one that
    // does not answers with the window's place (kwin) or says nothing.
    xcb_configure_window(connection_, id_, 0, nullptr);
    xcb_flush(connection_);
  }
  UpdatePolling();
}

void X11WindowFrame::UpdatePolling() {
  if (!drag_.Polling()) {
    poll_.stop();
  } else if (!poll_.isActive()) {
    poll_.start();
  }
}

bool X11WindowFrame::ReadExtents() {
  const auto values = Property<std::int32_t>(connection_, id_, atoms_.frame_extents, XCB_ATOM_CARDINAL);
  if (values.empty()) extents_ = QMargins();  // no window manager frames the window
  if (values.size() != 4) return false;
  // _NET_FRAME_EXTENTS is left, right, top, bottom. A frame that the window
  // manager is still building can report widths that fit no window.
  const QMargins extents(values[0], values[2], values[1], values[3]);
  const SizingRect client = ClientOnScreen();
  const int width = client.Right - client.Left;
  const int height = client.Bottom - client.Top;
  if (extents.left() < 0 || extents.top() < 0 || extents.right() < 0 || extents.bottom() < 0 ||
      extents.left() > width || extents.right() > width || extents.top() > height || extents.bottom() > height)
    return false;
  extents_ = extents;
  return true;
}

bool X11WindowFrame::WindowManagerSupports(xcb_atom_t atom) const {
  // A window manager that has gone may leave its properties behind; a live
  // one names a window of its own that names itself.
  const auto check = Property<xcb_window_t>(connection_, root_, atoms_.supporting_wm_check, XCB_ATOM_WINDOW);
  if (check.size() != 1 ||
      Property<xcb_window_t>(connection_, check[0], atoms_.supporting_wm_check, XCB_ATOM_WINDOW) != check)
    return false;
  const auto supported = Property<xcb_atom_t>(connection_, root_, atoms_.supported, XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), atom) != supported.end();
}

SizingRect X11WindowFrame::ClientOnScreen() const {
  // Qt learns the window's place and size from separate notifications, so
  // its record can hold the new place with the old size; the server's is exact.
  const xcb_get_geometry_cookie_t size = xcb_get_geometry(connection_, id_);
  const xcb_translate_coordinates_cookie_t corner = xcb_translate_coordinates(connection_, id_, root_, 0, 0);
  const auto geometry = Owned(xcb_get_geometry_reply(connection_, size, nullptr));
  const auto place = Owned(xcb_translate_coordinates_reply(connection_, corner, nullptr));
  ReadEventsSoon();
  if (!geometry || !place) return {};
  return {place->dst_x, place->dst_y, place->dst_x + geometry->width, place->dst_y + geometry->height};
}

WindowPlace X11WindowFrame::Place() const {
  const SizingRect client = ToLogical(ClientOnScreen(), ScaleOf(window_));
  const QMargins frame = Extents();
  return {{client.Left - frame.left(), client.Top - frame.top(), client.Right + frame.right(),
           client.Bottom + frame.bottom()},
          InNormalState()};
}

