// The smallest Qt Widgets program that shows a window: the yardstick for the
// program's start-up time and memory (tools/measure_startup.sh).

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal window"));
  window.resize(622, 383);
  window.show();
  return QApplication::exec();
}
