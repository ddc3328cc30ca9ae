// The program's message loop with the real platform services: real message
// boxes, the engine's real pauses and the real window. A user on a timer
// answers what the window asks and dismisses each box it finds open.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/app_resources.h"
#include "app/main_loop.h"
#include "app/qt_application.h"
#include "app/tarvolo_form.h"

namespace {

const std::string kFailedMelding =
    "De dynamische route leidde in deze situatie niet tot een voorgesteld zorgvraagtype, de volledige route wordt "
    "daarom nu genomen. Reeds ingevulde vragen hoeven niet nogmaals ingevuld te worden.";

// Supercluster Z, "Dynamisch", and severity 0 for the tree's first item: a
// leaf that names no type. The window is closed in the pause after that
// choice. Every box that opens is read and dismissed with its OK.
class TimerUser : public QObject {
 public:
  explicit TimerUser(TTarvoloForm& form) : form_(form) {
    connect(&poll_, &QTimer::timeout, this, [this] { Act(); });
    poll_.start(10);
  }

  std::vector<std::string> boxes;  // the texts of the boxes seen on screen, in order
  bool closed_in_pause = false;

 private:
  void Act() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (!box->isVisible()) return;
      boxes.push_back(box->text().toStdString());
      box->button(QMessageBox::Ok)->click();
      return;
    }
    QtRadioGroup& group = *form_.AntwoordenRadioGroup;
    if (form_.SuperclusterPanel->isVisible() && form_.SuperClusterRadioGroup->ItemIndex() < 0) {
      // The click runs the route inside itself; the poll goes on within its waits.
      QTimer::singleShot(0, this, [this] {
        QTest::mouseClick(form_.SuperClusterRadioGroup->ChoiceLabel(2), Qt::LeftButton);
      });
    } else if (group.isVisible() && group.isEnabled() && group.ItemIndex() == -1) {
      const bool route_question = group.Count() == 2;
      QTest::mouseClick(group.ChoiceLabel(route_question ? 1 : 0), Qt::LeftButton);
    } else if (group.isVisible() && !group.isEnabled() && group.Count() == 5 && !closed_in_pause) {
      closed_in_pause = true;
      form_.close();
    }
  }

  TTarvoloForm& form_;
  QTimer poll_;
};

}  // namespace

class MainLoopTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallAppResources(); }

  void aCloseInThePauseStillShowsTheFailedBoxThenTheProgramEnds() {
    QtApplication services;
    SetApplication(&services);
    int status = -1;
    std::vector<std::string> boxes;
    bool closed_in_pause = false;
    {
      TTarvoloForm form;
      form.SplashTimer->setInterval(10);  // no need to wait out the splash
      TimerUser user(form);
      status = RunUntilClosed(form);
      boxes = user.boxes;
      closed_in_pause = user.closed_in_pause;
    }
    SetApplication(nullptr);

    QVERIFY(closed_in_pause);
    QCOMPARE(status, 0);
    QVERIFY(!boxes.empty() && boxes.front().starts_with("Disclaimer: "));
    QCOMPARE(QString::fromStdString(boxes.back()), QString::fromStdString(kFailedMelding));
    QCOMPARE(boxes.size(), std::size_t{2});
  }
};

QTEST_MAIN(MainLoopTest)
#include "main_loop_test.moc"
