// The real message boxes of the Qt platform services, read while they are
// open. Run under a Dutch locale (see tests/CMakeLists.txt): the buttons are
// Qt's own, so their texts must come from Qt's translation.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/qt_application.h"

class QtApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void boxButtonsReadInTheUsersLanguage() {
    if (QLocale::system().language() != QLocale::Dutch) QSKIP("needs a Dutch locale, e.g. LC_ALL=nl_NL.UTF-8");
    QtApplication services;
    QStringList buttons;  // the texts of the open box's buttons, then the next box's
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&buttons] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      for (QMessageBox::StandardButton kind : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No}) {
        if (QAbstractButton* button = box->button(kind)) buttons << button->text();
      }
      box->defaultButton()->click();
    });
    reader.start(10);

    services.ShowMessage("Een melding");
    QVERIFY(services.AskYesNo("Een vraag?"));  // Yes is the default
    QCOMPARE(buttons, QStringList({"OK", "&Ja", "&Nee"}));
  }
};

QTEST_MAIN(QtApplicationTest)
#include "qt_application_test.moc"
