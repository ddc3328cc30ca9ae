// The Qt controls keep the contracts the engine relies on: a click anywhere
// on a wrapped answer text picks it, "no choice" can be set back, and the
// combo box's entries own their objects and follow the typed text.

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/qt_controls.h"

namespace {

class CountedObject : public TObject {
 public:
  explicit CountedObject(int* alive) : alive_(alive) { ++*alive_; }
  ~CountedObject() override { --*alive_; }

 private:
  int* alive_;
};

}  // namespace

class QtControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void radioGroupWrapsLongTextsAndAClickOnTheTextPicksIt() {
    QtRadioGroup group;
    group.resize(500, 326);
    group.AddItem("kort");
    group.AddItem(std::string(481, 'w').replace(40, 1, " ").replace(200, 1, " ").replace(300, 1, " "));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy clicks(&group, &QtRadioGroup::Clicked);

    QVERIFY(group.ChoiceLabel(1)->wordWrap());
    const QLabel& wrapped = *group.ChoiceLabel(1);
    QVERIFY(wrapped.heightForWidth(wrapped.width()) > 3 * wrapped.fontMetrics().height());
    QVERIFY(std::abs(wrapped.height() - group.ChoiceLabel(0)->height()) <= 1);  // even shares
    QTest::mouseClick(group.ChoiceLabel(1), Qt::LeftButton, {}, QPoint(5, group.ChoiceLabel(1)->height() - 3));
    QCOMPARE(group.ItemIndex(), 1);
    QCOMPARE(clicks.count(), 1);

    group.SetItemIndex(-1);
    QCOMPARE(group.ItemIndex(), -1);
    group.SetItemIndex(0);
    QCOMPARE(group.ItemIndex(), 0);
    QCOMPARE(clicks.count(), 1);  // setting by code is no click

    group.SetEnabled(false);
    QTest::mouseClick(group.ChoiceLabel(1), Qt::LeftButton);
    QCOMPARE(group.ItemIndex(), 0);

    group.SetEnabled(true);
    group.ClearItems();
    group.AddItem("nieuw");
    QCOMPARE(group.Count(), 1);
    QCOMPARE(group.ItemIndex(), -1);
  }

  void panelReportsItsVisibilityAsLastSet() {
    QWidget window;
    auto* panel = new QtPanel(&window);
    QVERIFY(panel->Visible());  // window not shown: set, not on screen
    panel->SetVisible(false);
    QVERIFY(!panel->Visible());
  }

  void comboBoxEntriesOwnTheirObjects() {
    int alive = 0;
    {
      QtComboBox box;
      box.AddItem("ZT01 *", std::make_unique<CountedObject>(&alive));
      box.AddItem("ZT02", std::make_unique<CountedObject>(&alive));
      QCOMPARE(alive, 2);
      QCOMPARE(box.Count(), 2);
      QCOMPARE(box.ItemIndex(), -1);  // adding selects nothing
      QVERIFY(box.currentText().isEmpty());
      box.Clear();
      QCOMPARE(alive, 0);
      QCOMPARE(box.Count(), 0);
      box.AddItem("ZT03", std::make_unique<CountedObject>(&alive));
    }
    QCOMPARE(alive, 0);  // destroyed with the box
  }

  void comboBoxSelectionFollowsPickingAndTyping() {
    QtComboBox box;
    for (const char* text : {"ZT01 *", "ZT02", "ZT03"}) box.AddItem(text, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &QtComboBox::Changed);

    box.SetItemIndex(1);
    QCOMPARE(box.ItemIndex(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("ZT02"));
    QCOMPARE(changes.count(), 0);  // changes by code are no change

    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    QCOMPARE(box.ItemIndex(), -1);
    QCOMPARE(box.currentText(), QStringLiteral("ZT0"));
    QTest::keyClicks(box.lineEdit(), "3");
    QCOMPARE(box.ItemIndex(), 2);
    QCOMPARE(changes.count(), 2);

    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), "iets anders");
    QCOMPARE(box.ItemIndex(), -1);
    QCOMPARE(box.Count(), 3);  // typing adds no entry
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    QCOMPARE(box.Count(), 3);

    emit box.activated(0);  // a pick from the list, even of the current entry
    QCOMPARE(box.ItemIndex(), 0);
  }
};

QTEST_MAIN(QtControlsTest)
#include "qt_controls_test.moc"
