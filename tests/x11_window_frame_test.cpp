// The X server's account of a window, on a real X server without a window
// manager: the test plays the window manager and the other programs itself,
// on a connection of its own, and holds the mouse buttons through xdotool.
// Run under xvfb-run with QT_QPA_PLATFORM=xcb, at any QT_SCALE_FACTOR, on any
// screen of the display.

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include "app/window_frame.h"

Q_DECLARE_METATYPE(SizingRect)

namespace {

// A connection of the test's own: the window manager and the other programs.
class Server {
 public:
  Server() {
    int screen = 0;
    connection_ = xcb_connect(nullptr, &screen);
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (; screen > 0; --screen) xcb_screen_next(&roots);
    root_ = roots.data->root;  // of the screen DISPLAY names, which the program's windows are on
  }
  ~Server() { xcb_disconnect(connection_); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  xcb_connection_t* connection() const { return connection_; }
  xcb_window_t root() const { return root_; }

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
  }
  void SetProperty(xcb_window_t window, const char* name, xcb_atom_t type, const std::vector<std::uint32_t>& values) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom(name), type, 32, values.size(),
                        values.data());
    Sync();
  }
  void DeleteProperty(xcb_window_t window, const char* name) {
    xcb_delete_property(connection_, window, Atom(name));
    Sync();
  }
  /// Resizes `window` to `width` by `height` device pixels, in place.
  void Resize(xcb_window_t window, std::uint32_t width, std::uint32_t height) {
    const std::uint32_t size[] = {width, height};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    Sync();
  }
  /// Tells the clients that `window` is `width` by `height` device pixels at
  /// `x`, `y` on the screen, as a window manager does (a synthetic ConfigureNotify).
  void SendConfigureNotify(xcb_window_t window, std::int16_t x, std::int16_t y, std::uint16_t width,
                           std::uint16_t height) {
    xcb_configure_notify_event_t notify{};
    notify.response_type = XCB_CONFIGURE_NOTIFY;
    notify.event = window;
    notify.window = window;
    notify.x = x;
    notify.y = y;
    notify.width = width;
    notify.height = height;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&notify));
    Sync();
  }
  /// Announces a step of an interactive resize of `window`, as a window
  /// manager does: to the window's own client only.
  void SendSyncRequest(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("_NET_WM_SYNC_REQUEST");
    message.data.data32[2] = ++sync_value_;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    Sync();
  }
  /// Gives `window` the keyboard's focus.
  void Focus(xcb_window_t window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    Sync();
  }
  /// Grabs the keyboard, as a window manager does for a resize by the keyboard.
  void GrabKeyboard() {
    std::free(xcb_grab_keyboard_reply(connection_,
                                      xcb_grab_keyboard(connection_, 1, root_, XCB_CURRENT_TIME,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                      nullptr));
  }
  void UngrabKeyboard() {
    xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    Sync();
  }
  /// The WM_NORMAL_HINTS of `window`, one value per field.
  QList<int> Hints(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
        nullptr);
    const auto* values = static_cast<const std::int32_t*>(xcb_get_property_value(reply));
    const QList<int> hints(values, values + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    return hints;
  }
  /// The size of `window` in device pixels, as the server has it.
  QSize Size(xcb_window_t window) {
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
  }
  /// Waits until the server has carried out every request sent.
  void Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_;
  std::uint32_t sync_value_ = 0;
};

// A window manager of the test's own, as kwin is to a window it resizes: it
// carries out the configure requests of every client, and answers one that
// asks for nothing with a synthetic ConfigureNotify, except while it holds
// the resize. Runs on a thread of its own from construction to destruction.
class ProbedWindowManager {
 public:
  explicit ProbedWindowManager(xcb_window_t window) : window_(window) {
    const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    xcb_change_window_attributes(server_.connection(), server_.root(), XCB_CW_EVENT_MASK, &redirect);
    server_.Sync();
    thread_ = std::thread([this] { Run(); });
  }
  ~ProbedWindowManager() {
    stop_ = true;
    thread_.join();
  }
  ProbedWindowManager(const ProbedWindowManager&) = delete;
  ProbedWindowManager& operator=(const ProbedWindowManager&) = delete;

  /// From now on the resize is over: probes are answered.
  void LetGo() { holding_ = false; }

 private:
  void Run() {
    while (!stop_) {
      xcb_generic_event_t* event = xcb_poll_for_event(server_.connection());
      if (!event) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      if ((event->response_type & ~0x80) == XCB_CONFIGURE_REQUEST)
        Handle(*reinterpret_cast<xcb_configure_request_event_t*>(event));
      std::free(event);
    }
  }
  void Handle(const xcb_configure_request_event_t& request) {
    xcb_connection_t* connection = server_.connection();
    if (request.value_mask != 0) {
      std::vector<std::uint32_t> values;
      const std::uint32_t fields[] = {static_cast<std::uint32_t>(request.x), static_cast<std::uint32_t>(request.y),
                                      request.width, request.height, request.border_width, request.sibling,
                                      request.stack_mode};
      for (int bit = 0; bit < 7; ++bit)
        if (request.value_mask & (1 << bit)) values.push_back(fields[bit]);
      xcb_configure_window(connection, request.window, request.value_mask, values.data());
    } else if (request.window == window_ && !holding_) {
      xcb_get_geometry_reply_t* geometry =
          xcb_get_geometry_reply(connection, xcb_get_geometry(connection, request.window), nullptr);
      xcb_configure_notify_event_t notify{};
      notify.response_type = XCB_CONFIGURE_NOTIFY;
      notify.event = notify.window = request.window;
      notify.x = geometry->x;
      notify.y = geometry->y;
      notify.width = geometry->width;
      notify.height = geometry->height;
      std::free(geometry);
      xcb_send_event(connection, 0, request.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&notify));
    }
    xcb_flush(connection);
  }

  Server server_;
  const xcb_window_t window_;
  std::atomic<bool> holding_ = true;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// The most memory the test process has held so far, in kB.
long PeakMemory() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return 0;
}

void Xdotool(const QStringList& arguments) { QCOMPARE(QProcess::execute("xdotool", arguments), 0); }
void PressButton() { Xdotool({"mousedown", "1"}); }
void ReleaseButton() { Xdotool({"mouseup", "1"}); }

}  // namespace

class X11WindowFrameTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Server> server;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<WindowFrame> frame;

  xcb_window_t Id() const { return static_cast<xcb_window_t>(window->winId()); }
  int Device(int logical) const { return static_cast<int>(logical * window->devicePixelRatioF()); }
  // The window's rectangle as the account gives it, from its logical geometry.
  SizingRect Outer(const QRect& client) const {
    return {client.left(), client.top(), client.right() + 1, client.bottom() + 1};
  }

 private slots:
  void initTestCase() {
    qRegisterMetaType<SizingRect>();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
    server = std::make_unique<Server>();
    Xdotool({"mousemove", "0", "0"});  // the buttons go down away from every window
  }

  void init() {
    window = std::make_unique<QWidget>();
    window->setGeometry(200, 100, 400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    frame = WindowFrame::For(*window);
  }

  void cleanup() {
    frame.reset();
    window.reset();
  }

  void frameFromTheWindowManagersProperty_data() {
    QTest::addColumn<QList<int>>("extents");  // device pixels: left, right, top, bottom
    QTest::addColumn<bool>("taken");
    QTest::newRow("a frame") << QList<int>{2, 2, 40, 8} << true;
    QTest::newRow("no frame") << QList<int>{0, 0, 0, 0} << false;  // as before: nothing changes
    QTest::newRow("negative") << QList<int>{0, 0, -622, 0} << false;
    QTest::newRow("wider than the window") << QList<int>{1844, 0, 0, 0} << false;
  }
  void frameFromTheWindowManagersProperty() {
    QFETCH(QList<int>, extents);
    QFETCH(bool, taken);
    QSignalSpy changed(frame.get(), &WindowFrame::Changed);
    std::vector<std::uint32_t> values;
    for (const int extent : extents) values.push_back(static_cast<std::uint32_t>(extent));
    server->SetProperty(Id(), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, values);
    QTest::qWait(200);

    const PixelScale scale{0, 0, window->devicePixelRatioF()};
    const FrameSides across = ToLogical(FrameSides{extents[0], extents[1]}, scale);
    const FrameSides down = ToLogical(FrameSides{extents[2], extents[3]}, scale);
    const QMargins expected = taken ? QMargins(across.Before, down.Before, across.After, down.After) : QMargins();
    QCOMPARE(frame->Extents(), expected);
    QCOMPARE(changed.count(), taken ? 1 : 0);
  }

  void stateFromTheWindowManagersProperty_data() {
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<bool>("normal");
    QTest::newRow("none") << QStringList{} << true;
    QTest::newRow("focused") << QStringList{"_NET_WM_STATE_FOCUSED"} << true;
    QTest::newRow("maximised") << QStringList{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
                               << false;
    QTest::newRow("full-screen") << QStringList{"_NET_WM_STATE_FULLSCREEN"} << false;
    QTest::newRow("minimised") << QStringList{"_NET_WM_STATE_HIDDEN"} << false;
  }
  void stateFromTheWindowManagersProperty() {
    QFETCH(QStringList, states);
    QFETCH(bool, normal);
    std::vector<std::uint32_t> atoms;
    for (const QString& state : states) atoms.push_back(server->Atom(state.toLatin1().constData()));
    server->SetProperty(Id(), "_NET_WM_STATE", XCB_ATOM_ATOM, atoms);
    QCOMPARE(frame->InNormalState(), normal);
  }

  // A window manager that tells the frame it will add when asked, before the
  // window is shown; with none, the answer is not waited for.
  void extentsAskedForBeforeTheFirstShowing() {
    QWidget unshown;
    unshown.resize(400, 300);
    const xcb_window_t id = static_cast<xcb_window_t>(unshown.winId());
    std::unique_ptr<WindowFrame> unshown_frame = WindowFrame::For(unshown);

    const auto started = std::chrono::steady_clock::now();
    unshown_frame->RequestExtents();
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::milliseconds(100));
    QCOMPARE(unshown_frame->Extents(), QMargins());

    // The window manager: a window of its own that names itself, what it
    // supports on the root window, and an answer on its own connection.
    Server wm;
    const xcb_window_t check = xcb_generate_id(wm.connection());
    xcb_create_window(wm.connection(), XCB_COPY_FROM_PARENT, check, wm.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    wm.SetProperty(check, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
    wm.SetProperty(wm.root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
    wm.SetProperty(wm.root(), "_NET_SUPPORTED", XCB_ATOM_ATOM, {wm.Atom("_NET_REQUEST_FRAME_EXTENTS")});
    const std::uint32_t watch = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(wm.connection(), wm.root(), XCB_CW_EVENT_MASK, &watch);
    wm.Sync();
    const xcb_atom_t request = wm.Atom("_NET_REQUEST_FRAME_EXTENTS");
    std::thread answer([&] {
      while (xcb_generic_event_t* event = xcb_wait_for_event(wm.connection())) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        const bool asked = (event->response_type & ~0x80) == XCB_CLIENT_MESSAGE && message->type == request &&
                           message->window == id;
        std::free(event);
        if (asked) break;
      }
      wm.SetProperty(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {4, 4, 60, 10});
    });
    unshown_frame->RequestExtents();
    answer.join();

    const PixelScale scale{0, 0, unshown.devicePixelRatioF()};
    const FrameSides across = ToLogical(FrameSides{4, 4}, scale);
    const FrameSides down = ToLogical(FrameSides{60, 10}, scale);
    QCOMPARE(unshown_frame->Extents(), QMargins(across.Before, down.Before, across.After, down.After));
    wm.DeleteProperty(wm.root(), "_NET_SUPPORTED");
    wm.DeleteProperty(wm.root(), "_NET_SUPPORTING_WM_CHECK");
  }

  // Each report reaches the program only after the whole sequence has been
  // made: the program's own timing must not matter.
  void dragsToldInTheServersOrder_data() {
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<bool>("drag");
    QTest::newRow("the frame follows the pointer") << "press resize release" << true;
    QTest::newRow("an outline, sized on the release") << "press release resize" << true;
    QTest::newRow("another program, no button") << "resize" << false;
    QTest::newRow("the program's own size after a click") << "press release own resize" << false;
    QTest::newRow("maximised after a double click") << "press release press release maximise resize" << false;
    // What a Wayland compositor shows: announcements only, on Qt's connection.
    // The compositor holds the pointer and the keys while it resizes: the
    // drag is over when the pointer moves again, a key goes down, or a key
    // it held comes up, which a user does well after the last step (read:
    // the program has read what came so far); when kwin answers a probe (wm:
    // the window manager carries out and answers requests from here on, and
    // holds the resize until letgo); when mutter marks the window's place a
    // third time since the step, and then a second goes by; or when mutter
    // marks a step of a drag that it marked again once drawn (grow: the
    // drag's first step) and not again once the program has drawn it.
    QTest::newRow("announced steps") << "sync resize sync read move" << true;
    QTest::newRow("a step announced after it was made") << "resize sync read move" << true;
    QTest::newRow("announced steps, the pointer still held") << "sync resize" << false;
    QTest::newRow("the program's own size, announced") << "own sync resize read move" << false;
    QTest::newRow("a key let go that went down elsewhere") << "keydown account sync resize read keyup" << true;
    QTest::newRow("a key pressed") << "sync resize read key" << true;
    QTest::newRow("the probe answered") << "wm sync resize rest letgo" << true;
    QTest::newRow("the probe ignored") << "wm sync resize rest" << false;
    QTest::newRow("mutter's marks, then its mark of the release") << "sync resize mark mark read mark" << true;
    QTest::newRow("mutter's marks of a step") << "sync resize mark mark rest" << false;
    QTest::newRow("mutter's mark of a step, none once drawn") << "sync grow mark mark read sync resize mark" << true;
    QTest::newRow("mutter's marks of a step, one once drawn") << "sync grow mark mark read sync resize mark read mark"
                                                              << false;
    // The window menu's size command holds the keyboard until Return.
    QTest::newRow("the keyboard grabbed") << "focus grab resize ungrab" << true;
    QTest::newRow("the keyboard grabbed, no resize") << "focus grab ungrab" << false;
  }
  void dragsToldInTheServersOrder() {
    QFETCH(QString, sequence);
    QFETCH(bool, drag);
    QStringList steps = sequence.split(' ');
    if (steps.first() == "keydown") {
      // The key goes down before a new account of the window starts, which
      // sees only its release, as XWayland passes the Return that ends a
      // compositor's resize by the keyboard.
      Xdotool({"keydown", "Return"});
      QCOMPARE(steps.mid(0, 2), (QStringList{"keydown", "account"}));
      steps.remove(0, 2);
      frame = WindowFrame::For(*window);
    }
    QSignalSpy ended(frame.get(), &WindowFrame::DragEnded);
    const SizingRect before = Outer(window->geometry());
    std::unique_ptr<ProbedWindowManager> wm;
    for (const QString& step : steps) {
      if (step == "press") PressButton();
      if (step == "release") ReleaseButton();
      if (step == "resize") server->Resize(Id(), Device(300), Device(250));
      if (step == "grow") server->Resize(Id(), Device(320), Device(270));
      if (step == "own") frame->NoteOwnChange();
      if (step == "sync") server->SendSyncRequest(Id());
      if (step == "read") QTest::qWait(100);
      if (step == "rest") QTest::qWait(500);
      if (step == "keyup") Xdotool({"keyup", "Return"});
      if (step == "key") Xdotool({"key", "x"});
      if (step == "wm") wm = std::make_unique<ProbedWindowManager>(Id());
      if (step == "letgo") wm->LetGo();
      if (step == "mark") server->SetProperty(Id(), "_GTK_EDGE_CONSTRAINTS", XCB_ATOM_CARDINAL, {170});
      if (step == "move") Xdotool({"mousemove_relative", "1", "0"});
      if (step == "focus") server->Focus(Id());
      if (step == "grab") server->GrabKeyboard();
      if (step == "ungrab") server->UngrabKeyboard();
      if (step == "maximise") {
        server->SetProperty(Id(), "_NET_WM_STATE", XCB_ATOM_ATOM,
                            {server->Atom("_NET_WM_STATE_MAXIMIZED_VERT"), server->Atom("_NET_WM_STATE_MAXIMIZED_HORZ")});
      }
    }
    if (!drag) {
      QTest::qWait(800);  // past the time after a release that a window manager may take
      QCOMPARE(ended.count(), 0);
      return;
    }
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended[0][0].toUInt(), unsigned{WMSZ_BOTTOMRIGHT});
    QCOMPARE(ended[0][1].value<SizingRect>(), (SizingRect{before.Left, before.Top, before.Left + 300, before.Top + 250}));
  }

  // The sizes the program sets keep to the resize increment and base size
  // that Qt announces to the window manager (2 device pixels from 0 at 1.5).
  void keptSizesKeepToTheAnnouncedIncrement() {
    const QList<int> hints = server->Hints(Id());
    QVERIFY(hints.size() >= 17);
    const bool increment = hints[0] & (1 << 6);
    const int base = (hints[0] & (1 << 8)) ? hints[15] : 0;
    for (int length = 390; length < 400; ++length) {
      const QSize kept = frame->KeptSize(QSize(length, length));
      QVERIFY(std::abs(kept.width() - length) <= 2);
      if (!increment) continue;
      const int device = static_cast<int>(std::lround(kept.width() * window->devicePixelRatioF()));
      QVERIFY2((device - base) % hints[9] == 0, qPrintable(QString("%1 gives %2").arg(length).arg(device)));
    }
  }

  // A window manager that sizes the window beyond any screen (fluxbox has
  // made it 65534 by 65534) does not have Qt paint gigabytes: the window
  // keeps its size and is asked back to it.
  void impossibleSizeFromTheWindowManager() {
    const QSize size = window->size();
    const long memory = PeakMemory();
    server->Resize(Id(), 65534, 65534);
    server->SendConfigureNotify(Id(), Device(200), Device(100), 65534, 65534);
    QTRY_COMPARE(server->Size(Id()), QSize(Device(size.width()), Device(size.height())));
    QTest::qWait(200);  // a paint at the size reported would come by now
    QCOMPARE(window->size(), size);
    QVERIFY2(PeakMemory() - memory < 64 * 1024, qPrintable(QString::number(PeakMemory() - memory) + " kB more"));
  }

  void destroyedFromOutside() {
    QSignalSpy destroyed(frame.get(), &WindowFrame::Destroyed);
    xcb_destroy_window(server->connection(), Id());
    server->Sync();
    QTRY_COMPARE(destroyed.count(), 1);
  }
};

QTEST_MAIN(X11WindowFrameTest)
#include "x11_window_frame_test.moc"
