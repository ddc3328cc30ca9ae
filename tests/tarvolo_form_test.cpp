// The window's handler sequences with the real engine and real widgets under
// the offscreen platform: a scripted user clicks the answers whenever the
// engine processes messages, message boxes are recorded and answered, and
// the engine's pauses take no time.

#include <QImageReader>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/app_resources.h"
#include "app/tarvolo_form.h"
#include "engine/result_list.h"
#include "platform/exception.h"
#include "qt_test_application.h"

namespace {

// The start of the closing summary message; the route lines follow it.
const std::string kSummaryHead = "De HoNOS+ resulteerde in de volgende zorgvraagtypering(en):\r\n\r\n";
// Shown when the sample makes the full route run after a dynamic one.
const std::string kSampleMessage =
    "De steekproef heeft bepaald dat de volledige route doorlopen moet worden. Reeds ingevulde vragen hoeven niet "
    "nogmaals ingevuld te worden.";

// Answers the engine's questions from a script: one step per question, taken
// when the question waits with nothing selected. An unscripted question fails
// the test and closes the window, so a wrong script cannot hang.
class FormUser {
 public:
  // kChoose0 to kChoose2 must stay the first three enumerators, because their values are used as
  // the answer index when clicking.
  enum class Step { kChoose0, kChoose1, kChoose2, kBack, kClose, kThrow };

  // Replaces the application's on_process hook, so a newer FormUser takes over from an older one.
  FormUser(TestApplication& app, TTarvoloForm& form) : form_(form) {
    app.on_process = [this] { Act(); };
  }
  // Appends count copies of step, so Then(kChoose2, 17) answers seventeen questions.
  FormUser& Then(Step step, int count = 1) {
    steps_.insert(steps_.end(), count, step);
    return *this;
  }
  /// Chooses the first answer to every question from now on.
  void ChooseFirstAlways() { always_first_ = true; }

  const std::vector<std::string>& asked() const { return asked_; }
  bool done() const { return steps_.empty(); }

 private:
  void Act() {
    QtRadioGroup& group = *form_.AntwoordenRadioGroup;
    // Acts only on a group that is shown and enabled with nothing picked, so the pause after a
    // click and the rounds before the next question pass untouched.
    if (!group.isVisible() || !group.isEnabled() || group.ItemIndex() != -1) return;
    asked_.push_back(group.title().toStdString());
    // ChooseFirstAlways fills in only once the explicit steps are used up, so steps queued earlier
    // with Then still go first.
    if (steps_.empty() && always_first_) steps_.push_back(Step::kChoose0);
    if (steps_.empty()) {
      // qFail records the failure; closing the window then ends the engine's wait, so the test
      // cannot hang.
      QTest::qFail(("unscripted question: " + asked_.back()).c_str(), __FILE__, __LINE__);
      form_.close();
      return;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    switch (step) {
      case Step::kChoose0:
      case Step::kChoose1:
      case Step::kChoose2:
        // A real click on the choice's label goes through the widget's own signal path, as a
        // user's click would.
        QTest::mouseClick(group.ChoiceLabel(static_cast<int>(step)), Qt::LeftButton);
        break;
      case Step::kBack:
        QTest::mouseClick(form_.TerugButton, Qt::LeftButton);
        break;
      case Step::kClose:
        form_.close();
        break;
      case Step::kThrow:
        // Thrown from within message processing, that is, from inside the engine's wait for an
        // answer; anEngineExceptionIsShownAndTheWindowGoesOn checks how the form handles it.
        throw Exception("Fout bij opslaan antwoord vraag HV99 (99)");
    }
  }

  TTarvoloForm& form_;
  std::deque<Step> steps_;
  std::vector<std::string> asked_;
  bool always_first_ = false;
};

using Step = FormUser::Step;

}  // namespace

// Each private slot is one test function that QTest runs between init and cleanup; the private
// helpers are not slots, so they are not run as tests.
class TarvoloFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestApplication> app;
  std::unique_ptr<TTarvoloForm> form;
  std::unique_ptr<FormUser> user;
  // Counts Closed signals; a test in which the window closes expects exactly one.
  std::unique_ptr<QSignalSpy> closed;

  // Shows the window and ends the splash: the supercluster choice is up.
  void StartAtTheChoice() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Calls the timer's handler directly instead of waiting out the 6000 ms splash, then drops the
    // disclaimer message so that later checks see only the test's own messages.
    form->SplashTimerTimer();
    app->messages.clear();
  }
  void ChooseSupercluster(int index) {
    QTest::mouseClick(form->SuperClusterRadioGroup->ChoiceLabel(index), Qt::LeftButton);
  }
  void ClickSelecteer() { QTest::mouseClick(form->SelecteerButton, Qt::LeftButton); }
  std::string SelectedCode() const {
    const int index = form->ResultaatComboBox->ItemIndex();
    // The combo's entries carry a TStringObject holding the type code; this assumes an entry is
    // selected.
    return static_cast<TStringObject*>(form->ResultaatComboBox->Objects(index))->StringValue;
  }
  // The summary line of a route: "<route>: Gesuggereerd: [..], Gekozen: [..]".
  static QRegularExpression Line(const char* route) {
    // The first bracket may be empty, since a route may suggest no type, while the chosen code is
    // required and is capture 2, e.g. "Volledig: Gesuggereerd: [ZT03], Gekozen: [ZT05]\r\n".
    return QRegularExpression(QStringLiteral("%1: Gesuggereerd: \\[(ZT\\d\\d)?\\], Gekozen: \\[(ZT\\d\\d)\\]\r\n")
                                  .arg(QString::fromUtf8(route)));
  }

 private slots:
  // Resources, the splash animation among them, are installed once for all test functions.
  void initTestCase() { InstallAppResources(); }

  void init() {
    // Fresh objects for each test function, so scripts, records and signal counts never carry
    // over.
    app = std::make_unique<TestApplication>();
    form = std::make_unique<TTarvoloForm>();
    user = std::make_unique<FormUser>(*app, *form);
    closed = std::make_unique<QSignalSpy>(form.get(), &TTarvoloForm::Closed);
  }

  void cleanup() {
    // The spy goes first because it watches the form; the user goes before the app, and the app
    // goes last, since it holds the user's hook.
    closed.reset();
    form.reset();  // the engine goes with the window
    user.reset();
    app.reset();
  }

  void splashThenChoiceAndAdvertisementLine() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The splash window is 622 by 383 on the outside, before the choice view makes it larger.
    QCOMPARE(form->OuterSize(), QSize(622, 383));
    QVERIFY(form->SplashPanel->isVisible());
    QVERIFY(!form->SuperclusterPanel->isVisible());
    QVERIFY(!form->ReclamePanel->isVisible());
    QVERIFY(form->SplashTimer->isActive());
    QCOMPARE(form->SplashTimer->interval(), 6000);
    QVERIFY(form->SplashImage->Movie().state() == QMovie::Running);
    QImageReader splash(QStringLiteral(":/splash.gif"));
    QCOMPARE(splash.size(), QSize(600, 338));
    QCOMPARE(splash.imageCount(), 50);
    QVERIFY(!splash.read().hasAlphaChannel());  // the first frame is opaque
    QCOMPARE(splash.nextImageDelay(), 120);  // one pass of 50 frames lasts the 6000 ms splash
    QCOMPARE(splash.loopCount(), -1);        // repeats without end
    QCOMPARE(form->SplashImage->geometry(), form->rect().adjusted(3, 3, -3, -3));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Kavelo HoNOS+ Tarvolo"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Kavelo HoNOS+ Tarvolo"));
    QCOMPARE(form->SelecteerUitlegLabel->text(),
             QStringLiteral("De voorgestelde zorgtypering heeft een * achter de naam.\nHieronder is visueel te zien "
                            "hoe de gekozen zorgtypering past bij de HoNOS+ antwoorden."));
    const QPoint corner = form->OuterTopLeft();

    bool choice_under_disclaimer = false;
    // Records whether the choice and the advertisement line are already visible at the moment the
    // disclaimer is shown.
    app->on_message = [&](const std::string&) {
      choice_under_disclaimer = form->SuperClusterRadioGroup->isVisible() && form->ReclamePanel->isVisible();
    };
    form->SplashTimerTimer();

    QVERIFY(!form->SplashTimer->isActive());
    QVERIFY(!form->SplashPanel->isVisible());
    // Growing to 950 by 440 keeps the outer top-left corner in place.
    QCOMPARE(form->OuterSize(), QSize(950, 440));
    QCOMPARE(form->OuterTopLeft(), corner);
    QVERIFY(choice_under_disclaimer);
    QCoreApplication::processEvents();  // lays the window out, as the disclaimer's own loop does
    const int width = form->width();    // the client area, inside the frame
    QCOMPARE(form->SuperclusterPanel->geometry(), QRect(0, 0, width, 120));
    QCOMPARE(form->SuperClusterRadioGroup->geometry(), QRect(10, 10, width - 20, 100));
    QCOMPARE(form->ReclamePanel->geometry(), QRect(0, form->height() - 20, width, 20));
    QCOMPARE(form->ReclameLabel->text(), QStringLiteral("Kavelo: Overzicht in elke zorgvraag - www.kavelo.example"));
    QVERIFY(form->ReclameLabel->font().bold() && form->ReclameLabel->font().italic());
    QCOMPARE(form->ReclameLabel->alignment(), Qt::AlignCenter);
    QCOMPARE(app->messages,
             std::vector<std::string>{
                 "Disclaimer: Dit is een voorbeeld van de HoNOS+ Zorgvraagtypering zoals deze in Kavelo opgenomen "
                 "zal worden. Aangezien de realisatie hiervan nog in ontwikkeling is en momenteel nog het volledige "
                 "testtraject ondergaat kan het zijn dat dit voorbeeld nog fouten of tekortkomingen bevat. Dit "
                 "voorbeeld wordt geleverd \"as-is\".\r\n\r\nMochten er naar aanleiding van het gebruik vragen of "
                 "opmerkingen zijn, contacteer onze helpdesk via helpdesk@kavelo.example. Voor meer informatie over "
                 "Kavelo, bezoek onze website www.kavelo.example."});

    // A click on the advertisement label opens the web site once.
    QTest::mouseClick(form->ReclameLabel, Qt::LeftButton);
    QCOMPARE(app->opened_urls, std::vector<std::string>{"https://www.kavelo.example/"});
  }

  void aClickWithoutAChoiceRunsNoRoute() {
    StartAtTheChoice();
    form->SuperClusterRadioGroupClick();
    QVERIFY(form->SuperclusterPanel->isVisible());
    QVERIFY(!form->ResultaatPanel->isVisible());
    QVERIFY(app->messages.empty());
  }

  // Before any route has run there is no engine, so these handlers must return without painting.
  void repaintWithoutAnEngineDoesNothing() {
    form->ResultaatComboBoxChange();
    form->ResultaatPanelResize();
    QVERIFY(form->ResultaatImage->Bitmap().isNull());
  }

  void fullRouteToTheSummary() {
    StartAtTheChoice();
    // The route question takes the first answer, three items take the second, Back comes at the
    // fifth question, and seventeen items take the third: 1+3+1+17 = 22 steps, one for each
    // question asked.
    user->Then(Step::kChoose0).Then(Step::kChoose1, 3).Then(Step::kBack).Then(Step::kChoose2, 17);
    ChooseSupercluster(0);

    QVERIFY(user->done());
    QCOMPARE(user->asked().front(), std::string("Volledig invullen of dynamische route?"));
    QCOMPARE(user->asked().size(), std::size_t{22});  // route question, 19 items, one asked again after Back
    QVERIFY(!form->SuperclusterPanel->isVisible());
    QVERIFY(!form->VraagPanel->isVisible());
    QVERIFY(form->ResultaatPanel->isVisible());
    QCOMPARE(form->OuterSize(), QSize(950, 440));
    // The result list holds eight entries for this supercluster.
    QCOMPARE(form->ResultaatComboBox->Count(), 8);
    QVERIFY(!form->ResultaatImage->Bitmap().isNull());
    // Heading, list and the row with "Selecteer" above the diagram, which fills the rest.
    QCOMPARE(form->ResultaatSelecteerLabel->geometry(), QRect(3, 3, form->width() - 6, 16));
    QCOMPARE(form->ResultaatComboBox->geometry(), QRect(3, 25, form->width() - 6, 27));
    QCOMPARE(form->SelecteerPanel->geometry(), QRect(0, 55, form->width(), 41));
    QCOMPARE(form->SelecteerButton->geometry(), QRect(form->width() - 78, 3, 75, 35));
    // The diagram starts at 96, the bottom of the select panel (55 + 41), and stops 20 above the
    // bottom, where the advertisement line sits.
    QCOMPARE(form->ResultaatImage->geometry(), QRect(0, 96, form->width(), form->height() - 20 - 96));

    // Typing a text that names no entry leaves none selected: Select refuses.
    form->ResultaatComboBox->lineEdit()->selectAll();
    // "ZT99" names no entry, so the index falls to -1.
    QTest::keyClicks(form->ResultaatComboBox->lineEdit(), "ZT99");
    QCOMPARE(form->ResultaatComboBox->ItemIndex(), -1);
    ClickSelecteer();
    QCOMPARE(app->messages, std::vector<std::string>{"Selecteer bovenaan in het dropdown menu het meest passende "
                                                     "zorgtype binnen dit supercluster"});
    QVERIFY(form->isVisible());
    QCOMPARE(closed->count(), 0);

    // A pixmap's cache key changes when a new image is painted, so a different key proves the
    // repaint.
    const qint64 painted = form->ResultaatImage->Bitmap().cacheKey();
    form->ResultaatComboBox->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand, as a user's
    // pick would send it.
    emit form->ResultaatComboBox->activated(1);
    QVERIFY(form->ResultaatImage->Bitmap().cacheKey() != painted);  // a change repaints
    const std::string chosen = SelectedCode();
    app->messages.clear();
    ClickSelecteer();

    QCOMPARE(app->messages.size(), std::size_t{1});
    // The message must be the head plus exactly one route line, so the match has to span all of
    // the rest.
    QVERIFY(app->messages[0].starts_with(kSummaryHead));
    const std::string lines = app->messages[0].substr(kSummaryHead.size());
    const QRegularExpressionMatch line = Line("Volledig").match(QString::fromStdString(lines));
    QVERIFY(line.hasMatch());
    QCOMPARE(line.capturedLength(), static_cast<qsizetype>(lines.size()));
    QCOMPARE(line.captured(2).toStdString(), chosen);
    // The closing question repeats the same lines; the site opened, so the question was answered
    // yes, and the window then closed once.
    QCOMPARE(app->questions, std::vector<std::string>{"De HoNOS+ resulteerde in de volgende resultaten:\r\n\r\n" +
                                                      lines +
                                                      "\r\n\r\nVoor meer informatie wat Kavelo voor jouw praktijk kan "
                                                      "betekenen ga naar www.kavelo.example. Website nu openen?"});
    QCOMPARE(app->opened_urls, std::vector<std::string>{"https://www.kavelo.example/"});
    QVERIFY(!form->isVisible());
    QCOMPARE(closed->count(), 1);
  }

  void dynamicRouteWithASampleGivesTwoLines() {
    StartAtTheChoice();
    // One scripted draw for the sample; answering no keeps the site from opening at the end.
    app->draws = {0};
    app->yes_answer = false;
    // The route question takes the second answer, the dynamic route, and every later question
    // takes the first.
    user->Then(Step::kChoose1);
    user->ChooseFirstAlways();
    ChooseSupercluster(1);

    QVERIFY(form->ResultaatPanel->isVisible());
    QVERIFY(form->Steekproef);
    QVERIFY(form->ResultaatComboBox->ItemIndex() >= 0);  // the tree's type, preselected
    const std::size_t dynamic_questions = user->asked().size();
    // After the sampled full route the total is 20: the route question plus each of the 19 items
    // once.
    QVERIFY(dynamic_questions < 20);
    const QPoint corner = form->OuterTopLeft();
    ClickSelecteer();

    // The result now shows while the height rule runs: the diagram gets its 2.2 to 1.
    QCOMPARE(form->OuterSize().width(), 950);
    QVERIFY(form->OuterSize().height() > 440);
    QCOMPARE(form->ResultaatImage->height(), DesiredImageHeight(form->ResultaatImage->width()));
    QCOMPARE(form->OuterTopLeft(), corner);
    QCOMPARE(app->messages, std::vector<std::string>{kSampleMessage});
    QCOMPARE(user->asked().size(), std::size_t{20});  // the sampled route asked only the other items
    QVERIFY(!form->Steekproef);
    QVERIFY(form->isVisible());
    QVERIFY(form->ResultaatPanel->isVisible());
    QCOMPARE(closed->count(), 0);
    ClickSelecteer();

    QCOMPARE(app->messages.size(), std::size_t{2});
    const std::string lines = app->messages[1].substr(kSummaryHead.size());
    const QString both = QString::fromStdString(lines);
    const QRegularExpressionMatch first = Line("Dynamisch").match(both);
    QVERIFY(first.hasMatch());
    // The dynamic line must come first and the full-route line must end the message, so the two
    // lines appear in that order with nothing else.
    QCOMPARE(first.capturedStart(), 0);
    const QRegularExpressionMatch second = Line("Volledig").match(both, first.capturedEnd());
    QVERIFY(second.hasMatch());
    QCOMPARE(second.capturedEnd(), both.size());
    QVERIFY(app->opened_urls.empty());  // No opens nothing
    QCOMPARE(closed->count(), 1);
  }

  // Needs a real X server (run under xvfb-run with QT_QPA_PLATFORM=xcb). A
  // size that another program asks for, with or without a window manager, is
  // no drag of the frame: the window keeps it and corrects nothing.
  void resizesFromOutsideAreLeftAlone() {
    // Skipped on other platforms; xdotool resizes the window from outside the process.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
    StartAtTheChoice();
    user->ChooseFirstAlways();
    ChooseSupercluster(0);
    QVERIFY(form->ResultaatPanel->isVisible());
    const QSize asked = form->size() + QSize(100, 0);
    QCOMPARE(QProcess::execute("xdotool", {"windowsize", QString::number(form->winId()),
                                           QString::number(asked.width()), QString::number(asked.height())}),
             0);
    // QTRY_COMPARE polls until the window reaches the new size, or until it times out.
    QTRY_COMPARE(form->size(), asked);
    QTest::qWait(300);  // longer than a drag takes to be followed
    QCOMPARE(form->size(), asked);
  }

  // Each row runs the test function once with its value of sampled.
  void closingDuringAQuestionEndsWithoutSummary_data() {
    QTest::addColumn<bool>("sampled");
    QTest::newRow("first route") << false;
    QTest::newRow("sampled route") << true;
  }

  void closingDuringAQuestionEndsWithoutSummary() {
    QFETCH(bool, sampled);
    StartAtTheChoice();
    qint64 painted = 0;
    if (sampled) {
      // After the dynamic route ends in a sample, a new user takes over for the full route; it is
      // built before the old one is freed and takes over the hook in its constructor.
      app->draws = {4};
      user->Then(Step::kChoose1);
      user->ChooseFirstAlways();
      ChooseSupercluster(1);
      QVERIFY(form->Steekproef);
      painted = form->ResultaatImage->Bitmap().cacheKey();
      user = std::make_unique<FormUser>(*app, *form);
      // One answer, then a close at the next question of the full route.
      user->Then(Step::kChoose0).Then(Step::kClose);
      ClickSelecteer();
      QCOMPARE(app->messages, std::vector<std::string>{kSampleMessage});
      QCOMPARE(form->ResultaatImage->Bitmap().cacheKey(), painted);  // not repainted
      QVERIFY(!form->Steekproef);
    } else {
      // Supercluster 2, the first answer to the route question, five items, and then a close at
      // the next question.
      user->Then(Step::kChoose0).Then(Step::kChoose0, 5).Then(Step::kClose);
      ChooseSupercluster(2);
      QVERIFY(app->messages.empty());
      QVERIFY(!form->ResultaatPanel->isVisible());
      QCOMPARE(form->ResultaatComboBox->Count(), 0);
      QVERIFY(form->ResultaatImage->Bitmap().isNull());
    }
    QVERIFY(user->done());
    // No closing yes/no question was asked, so no summary was produced.
    QVERIFY(app->questions.empty());
    QVERIFY(!form->isVisible());
    QCOMPARE(closed->count(), 1);
  }

  void anEngineExceptionIsShownAndTheWindowGoesOn() {
    StartAtTheChoice();
    // Three answers, then the fourth question throws.
    user->Then(Step::kChoose0).Then(Step::kChoose0, 2).Then(Step::kThrow);
    ChooseSupercluster(0);

    QCOMPARE(app->messages, std::vector<std::string>{"Fout bij opslaan antwoord vraag HV99 (99)"});
    QVERIFY(!form->ResultaatPanel->isVisible());  // the steps after the failure did not run
    QVERIFY(form->isVisible());
    QCOMPARE(closed->count(), 0);
    // The window still responds to clicks after the failure.
    QTest::mouseClick(form->ReclameLabel, Qt::LeftButton);
    QCOMPARE(app->opened_urls.size(), std::size_t{1});
  }
};

// QTEST_MAIN supplies main and runs every test slot; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TarvoloFormTest)
#include "tarvolo_form_test.moc"
