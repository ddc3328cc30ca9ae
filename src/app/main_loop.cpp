#include "app/main_loop.h"

#include <QApplication>

#include "app/tarvolo_form.h"

int RunUntilClosed(TTarvoloForm& form) {
  QObject::connect(&form, &TTarvoloForm::Closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  form.show();
  return QApplication::exec();
}
