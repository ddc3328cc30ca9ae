// The question driver, seen through the questionnaire: how a question is
// shown, how long a wait lasts, and what Back and Close do to it.

#include "engine/honos_plus.h"

#include <gtest/gtest.h>

#include "fixture_trees.h"
#include "questionnaire_session.h"
#include "tables/codes.h"

namespace {

TEST(QuestionDriver, ANewEngineHasZeroAnswersNoResultsAndWaitsForAnAnswer) {
  Session run;
  EXPECT_EQ(run.engine.ResultaatVolledig().DatumTijd, 0.0);
  EXPECT_EQ(run.engine.ResultaatDynamisch().DatumTijd, 0.0);
  const Session::Confirmation confirmation = run.Confirm();
  EXPECT_FALSE(confirmation.dynamic);
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(confirmation.record.Ernsten[i], 0) << i;

  // Neither request is pending: the first question waits until the user acts.
  run.app.draws = {50};
  run.user.Wait(1).Close();
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(run.app.sleeps, (std::vector<int>{200, 200}));
}

TEST(QuestionDriver, AChoiceIsShownForThreeHundredMillisecondsAndReturned) {
  Session run;
  Codes route_answers;
  run.app.on_process = [&run, &route_answers, act = run.app.on_process] {
    if (run.group.caption == kRouteQuestion) route_answers = run.group.items;
    act();
  };
  run.app.draws = {50};
  run.user.Wait(2).Choose(kDynamisch).Close();
  run.DoeHonos(SuperCluster_Y);
  EXPECT_EQ(route_answers, (Codes{"Volledig", "Dynamisch"}));
  EXPECT_EQ(run.Asked(), (Codes{kRouteQuestion, "HV06"})) << "the choice of \"Dynamisch\" came back";
  // Three polls and the pause of the route question; one poll of the item closed.
  EXPECT_EQ(run.app.sleeps, (std::vector<int>{200, 200, 200, 300, 200}));
  EXPECT_EQ(run.app.process_count, 6) << "three polls, before and after the pause, one poll";
  EXPECT_FALSE(run.group.visible);
  EXPECT_FALSE(run.group.enabled);
  EXPECT_FALSE(run.question_panel.visible);
}

TEST(QuestionDriver, CloseEndsTheWaitWithinOnePause) {
  Session run;
  run.user.Choose(kVolledig).ChooseEach(0, 6).Close();
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(run.Asked(), Join({kRouteQuestion}, ItemCodes(1, 7)));
  EXPECT_EQ(run.app.sleeps.size(), 2u * 7 + 1) << "a poll and a pause per answer, then one poll";
  EXPECT_EQ(run.app.sleeps.back(), 200);
  EXPECT_EQ(run.Confirm().record.Ernsten[7], -1);
  EXPECT_FALSE(run.PaintsResult()) << "the engine stays closed";
}

TEST(QuestionDriver, BackWinsOverAChoiceInTheSameProcessing) {
  Session run;
  run.user.Choose(kVolledig).Choose(2).ChooseAndBack(3).Choose(1).Choose(4).ChooseEach(0, 17);
  run.DoeHonos(SuperCluster_X);
  // The wait leaves the Back request standing: the route goes back from HV02.
  EXPECT_EQ(run.Asked(), Join({kRouteQuestion, "HV01", "HV02", "HV01"}, ItemCodes(2, 19)));
  const TResultaatHonos record = run.Confirm().record;
  EXPECT_EQ(record.Ernsten[1], 1);
  EXPECT_EQ(record.Ernsten[2], 4) << "the choice made together with Back was not kept";
}

TEST(QuestionDriver, AfterAfsluitenAQuestionReturnsAtOnce) {
  Session run;
  run.app.draws = {50};
  run.engine.Afsluiten();
  run.DoeHonos(SuperCluster_X);
  EXPECT_TRUE(run.app.sleeps.empty());
  EXPECT_EQ(run.app.process_count, 0);
  EXPECT_EQ(run.group.waits, 1) << "the group is still shown and enabled once";
  EXPECT_FALSE(run.group.enabled);
  EXPECT_FALSE(run.group.visible);
  EXPECT_FALSE(run.question_panel.visible);
}

TEST(QuestionDriver, AskingAnItemShowsItsTitleAndFiveAnswersInSeverityOrder) {
  FixtureTree tree(Padded(Chain({"HV04"}, "ZT18")));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  run.user.Choose(kDynamisch).Choose(4);
  run.DoeHonos(SuperCluster_Z);
  EXPECT_EQ(run.group.caption, "(HV04) Cognitieve problemen");
  ASSERT_EQ(run.group.items.size(), 5u);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(run.group.items[s], HonosAntwoorden[3 * 5 + s].Honosantwoord_beschrijving);
  EXPECT_EQ(run.Confirm().record.Ernsten[4], 4);
}

TEST(QuestionDriver, AskingAnAnsweredItemAgainStartsEmptyAndReplacesTheAnswer) {
  FixtureTree tree(Padded(Chain({"HV09", "HV02"}, "ZT18")));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  // HV09 is asked again after the Back while the group still holds its choice.
  run.user.Choose(kDynamisch).Choose(3).Back().Choose(1).Choose(0);
  run.DoeHonos(SuperCluster_Z);
  EXPECT_EQ(run.Asked(), (Codes{kRouteQuestion, "HV09", "HV02", "HV09", "HV02"}))
      << "each question waited, with nothing selected";
  EXPECT_EQ(run.Confirm().record.Ernsten[9], 1);
}

// A run clears the answers and the recorded severities and dates, and keeps
// the codes that were recorded.
TEST(QuestionDriver, ARunClearsAnswersButKeepsTheRecordedCodes) {
  Session run;
  run.SampledRunEndingInZT11();  // so both routes record
  run.list.item_index = 2;  // ZT12
  run.engine.Selecteer(run.list);
  run.user.ChooseEach(1, 18);
  ASSERT_TRUE(run.OptioneelSteekproef());
  run.list.item_index = 3;  // ZT13
  run.engine.Selecteer(run.list);
  const TResultaatHonos dynamic = run.engine.ResultaatDynamisch();
  const TResultaatHonos full = run.engine.ResultaatVolledig();
  ASSERT_GT(dynamic.DatumTijd, 0.0);
  ASSERT_GT(full.DatumTijd, 0.0);

  run.user.Close();
  run.DoeHonos(SuperCluster_Y);
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(run.engine.ResultaatDynamisch().Ernsten[i], -1);
    EXPECT_EQ(run.engine.ResultaatVolledig().Ernsten[i], -1);
  }
  EXPECT_EQ(run.engine.ResultaatDynamisch().DatumTijd, 0.0);
  EXPECT_EQ(run.engine.ResultaatVolledig().DatumTijd, 0.0);
  EXPECT_EQ(run.engine.ResultaatDynamisch().Gesuggereerd_Zorgvraagtype, "ZT11");
  EXPECT_EQ(run.engine.ResultaatDynamisch().Gekozen_Zorgvraagtype, "ZT12");
  EXPECT_EQ(run.engine.ResultaatVolledig().Gesuggereerd_Zorgvraagtype, full.Gesuggereerd_Zorgvraagtype);
  EXPECT_EQ(run.engine.ResultaatVolledig().Gekozen_Zorgvraagtype, "ZT13");
  const TResultaatHonos answers = run.Confirm().record;
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(answers.Ernsten[i], -1) << i;
}

}  // namespace
