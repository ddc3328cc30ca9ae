/*
 * Provides the engine's platform services on Qt: modal boxes built by RunBox, pumping and pausing
 * the event loop, opening links, random numbers, the clock and the locale's decimal separator.
 * Random draws from a Mersenne Twister seeded once in the constructor, and the constructor also
 * installs Qt's button translations.
 */
#include "app/qt_application.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <chrono>

#include "app/qt_text.h"

namespace {

// A modal box without icon over the active window, captioned with the title.
int RunBox(const std::string& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), ToQString(text), buttons,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(default_button);
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());  // plain buttons, as the box has no icon
  return box.exec();
}

}  // namespace

QtApplication::QtApplication()
    : random_(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count())) {
  // Where no translation exists for the locale, the translator stays uninstalled and the buttons
  // keep Qt's built-in texts.
  if (qt_texts_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_texts_);
  }
}

void QtApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Blocks the thread: no events are handled until the pause ends.
void QtApplication::Sleep(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

void QtApplication::ShowMessage(const std::string& text) { RunBox(text, QMessageBox::Ok, QMessageBox::Ok); }

bool QtApplication::AskYesNo(const std::string& text) {
  return RunBox(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtApplication::OpenUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

// Gives 0 to range - 1, so range 6 gives 0 to 5; range must be at least 1.
int QtApplication::Random(int range) { return std::uniform_int_distribution<int>(0, range - 1)(random_); }

TDateTime QtApplication::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  constexpr double kMillisecondsPerDay = 24.0 * 60 * 60 * 1000;
  // Day count from the epoch plus the fraction of the day gone. One day and six hours past the
  // epoch's midnight gives 1 + 21600000 / 86400000 = 1.25.
  return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) + now.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
}

std::string QtApplication::DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }
