// Starts the program: its one window, first with the splash, and the message
// loop, which ends when the window has closed and the handler that closed it
// has returned. Only then is the window, and with it the engine, destroyed.

#include <QApplication>

#include "app/app_resources.h"
#include "app/main_loop.h"
#include "app/qt_application.h"
#include "app/tarvolo_form.h"

int main(int argc, char* argv[]) {
  // The window's sizing is built for X11; a Wayland session runs it through
  // XWayland unless the user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  QApplication qt(argc, argv);
  InstallAppResources();
  QApplication::setWindowIcon(ApplicationIcon());
  QtApplication services;
  SetApplication(&services);

  int result = 0;
  {
    TTarvoloForm form;
    result = RunUntilClosed(form);
  }
  SetApplication(nullptr);
  return result;
}
