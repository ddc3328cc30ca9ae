#include "app/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#ifdef TARVOLO_X11
#include "app/x11_window_frame.h"
#endif

PixelScale ScaleOf(const QWidget& window) {
  // A screen's top-left corner is the same point in both units.
  const QPoint origin = window.screen()->geometry().topLeft();
  return {origin.x(), origin.y(), window.devicePixelRatioF()};
}

namespace {

// Qt's own record, where the window system tells the frame as the window is
// made (Windows) or draws it itself: no drag to follow, since Windows reports
// each step of one to the window itself (WM_SIZING).
class QtWindowFrame : public WindowFrame {
 public:
  explicit QtWindowFrame(QWidget& window) : window_(window) {}

  void RequestExtents() override {}
  QMargins Extents() const override {
    const QRect outer = window_.frameGeometry();
    const QRect inner = window_.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  }
  bool InNormalState() const override { return window_.windowState() == Qt::WindowNoState; }
  void NoteOwnChange() override {}
  QSize KeptSize(QSize size) const override { return size; }

 private:
  QWidget& window_;
};

}  // namespace

std::unique_ptr<WindowFrame> WindowFrame::For(QWidget& window) {
#ifdef TARVOLO_X11
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (std::unique_ptr<WindowFrame> x11 = X11WindowFrame::Connect(window)) return x11;
  }
#endif
  return std::make_unique<QtWindowFrame>(window);
}
