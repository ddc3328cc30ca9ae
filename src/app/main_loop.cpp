#include "app/main_loop.h"

#include <QApplication>
#include <QEventLoop>

#include "app/tarvolo_form.h"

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
  return loop.exec();
}
