#include "app/main_loop.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEventLoop>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "app/tarvolo_form.h"

namespace {

// Closes the window when the window system has destroyed it from outside
// (on X11 another client may, e.g. `xdotool windowclose`). Qt reports that
// with no event of its own, so the program would run on with no window.
class DestroyedFromOutside : public QAbstractNativeEventFilter {
 public:
  explicit DestroyedFromOutside(QWidget& window) : window_(window), id_(window.winId()) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~DestroyedFromOutside() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  DestroyedFromOutside(const DestroyedFromOutside&) = delete;
  DestroyedFromOutside& operator=(const DestroyedFromOutside&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
#if QT_CONFIG(xcb)
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) == XCB_DESTROY_NOTIFY &&
        static_cast<const xcb_destroy_notify_event_t*>(message)->window == id_) {
      // Queued: the close runs outside Qt's handling of the window system's events.
      QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;  // Qt goes on with the event as before
  }

 private:
  QWidget& window_;
  const WId id_;
};

}  // namespace

int RunUntilClosed(TTarvoloForm& form) {
  // A loop of our own rather than QApplication::exec: the application's quit
  // ends every loop that runs, also the nested ones of the engine's waits and
  // of the message boxes, and makes every box opened afterwards return unseen.
  // QEventLoop::quit only marks this outermost loop, which reads the mark when
  // control comes back to it: after the running handler has returned.
  QEventLoop loop;
  QApplication::setQuitOnLastWindowClosed(false);  // a box that closes after the window must not quit
  QObject::connect(&form, &TTarvoloForm::Closed, &loop, &QEventLoop::quit);
  form.show();
  DestroyedFromOutside destroyed(form);
  return loop.exec();
}
