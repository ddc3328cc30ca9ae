#include "engine/honos_plus.h"

#include <gtest/gtest.h>

#include "fake_controls.h"
#include "honos_plus_test_peer.h"
#include "platform/exception.h"
#include "scripted_application.h"
#include "scripted_user.h"

namespace {

class QuestionDriverTest : public ::testing::Test {
 protected:
  ScriptedApplication app;
  FakeRadioGroup group;
  FakePanel panel;
  THonosPlus engine;
  THonosPlusTestPeer peer{engine};
  ScriptedUser user{app, group, engine};

  int AskRoute() { return peer.Ask("Route?", {"Volledig", "Dynamisch"}, group, panel); }
};

TEST_F(QuestionDriverTest, NewEngineHasZeroAnswersAndClearFlags) {
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(peer.GeefAntwoordErnst(i), 0);
  EXPECT_FALSE(peer.close_request());
  EXPECT_FALSE(peer.back_request());
  EXPECT_EQ(engine.ResultaatVolledig().DatumTijd, 0.0);
}

TEST_F(QuestionDriverTest, AChoiceIsShownForThreeHundredMillisecondsAndReturned) {
  user.Wait(2).Choose(1);
  EXPECT_EQ(AskRoute(), 1);
  EXPECT_EQ(group.caption, "Route?");
  EXPECT_EQ(group.items, (std::vector<std::string>{"Volledig", "Dynamisch"}));
  EXPECT_EQ(app.sleeps, (std::vector<int>{200, 200, 200, 300}));
  EXPECT_EQ(app.process_count, 5);  // three polls, then before and after the pause
  EXPECT_FALSE(group.visible);
  EXPECT_FALSE(group.enabled);
  EXPECT_FALSE(panel.visible);
}

TEST_F(QuestionDriverTest, CloseEndsTheWaitWithinOnePause) {
  user.Close();
  EXPECT_EQ(peer.StelHonosVraagCode("HV07", group, panel), -1);
  EXPECT_EQ(app.sleeps, std::vector<int>{200});
  EXPECT_EQ(peer.GeefAntwoordErnst(7), -1);
  EXPECT_TRUE(peer.close_request());
}

TEST_F(QuestionDriverTest, BackWinsOverAChoiceInTheSameProcessing) {
  user.ChooseAndBack(3);
  EXPECT_EQ(AskRoute(), -1);
  EXPECT_TRUE(peer.back_request()) << "the wait never clears a flag";
}

TEST_F(QuestionDriverTest, BackDuringThePauseKeepsTheChoiceAndTheFlag) {
  user.ChooseThenBackInPause(2);
  EXPECT_EQ(peer.StelHonosVraagCode("HV05", group, panel), 2);
  EXPECT_EQ(peer.GeefAntwoordErnst(5), 2);
  EXPECT_TRUE(peer.back_request());
}

TEST_F(QuestionDriverTest, AfterAfsluitenAskReturnsAtOnce) {
  engine.Afsluiten();
  EXPECT_EQ(AskRoute(), -1);
  EXPECT_TRUE(app.sleeps.empty());
  EXPECT_EQ(app.process_count, 0);
  EXPECT_EQ(group.waits, 1) << "the group is still shown and enabled once";
  EXPECT_FALSE(group.enabled);
  EXPECT_FALSE(group.visible);
  EXPECT_FALSE(panel.visible);
}

TEST_F(QuestionDriverTest, AskingAnItemShowsItsTitleAndFiveAnswersInSeverityOrder) {
  user.Choose(4);
  EXPECT_EQ(peer.StelHonosVraagCode("HV04", group, panel), 4);
  EXPECT_EQ(group.caption, "(HV04) Cognitieve problemen");
  ASSERT_EQ(group.items.size(), 5u);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(group.items[s], HonosAntwoorden[3 * 5 + s].Honosantwoord_beschrijving);
  EXPECT_EQ(peer.GeefAntwoordErnst(4), 4);
}

TEST_F(QuestionDriverTest, AskingAnAnsweredItemAgainStartsEmptyAndReplacesTheAnswer) {
  peer.answers()[9] = 3;
  group.item_index = 3;
  user.Choose(1);
  EXPECT_EQ(peer.StelHonosVraagCode("HV09", group, panel), 1);
  EXPECT_EQ(peer.GeefAntwoordErnst(9), 1);
  EXPECT_EQ(user.asked().size(), 1u) << "the question waited, with nothing selected";
}

TEST_F(QuestionDriverTest, AnItemThatNamesNoItemRaisesAndStoresNothing) {
  peer.AntwoordenWissen();
  user.Choose(2);
  try {
    peer.StelHonosVraagCode("HV20", group, panel);
    FAIL() << "expected an Exception";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Fout bij opslaan antwoord vraag  (0)");
  }
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(peer.GeefAntwoordErnst(i), -1);
}

TEST_F(QuestionDriverTest, AntwoordenWissenClearsAnswersButKeepsTheCodes) {
  peer.answers()[2] = 4;
  peer.resultaat_dynamisch() = {{}, "ZT11", "ZT12", 45000.0};
  peer.resultaat_volledig() = {{}, "ZT03", "ZT04", 45001.0};
  peer.AntwoordenWissen();
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(peer.GeefAntwoordErnst(i), -1);
    EXPECT_EQ(engine.ResultaatDynamisch().Ernsten[i], -1);
    EXPECT_EQ(engine.ResultaatVolledig().Ernsten[i], -1);
  }
  EXPECT_EQ(engine.ResultaatDynamisch().DatumTijd, 0.0);
  EXPECT_EQ(engine.ResultaatVolledig().DatumTijd, 0.0);
  EXPECT_EQ(engine.ResultaatDynamisch().Gesuggereerd_Zorgvraagtype, "ZT11");
  EXPECT_EQ(engine.ResultaatDynamisch().Gekozen_Zorgvraagtype, "ZT12");
  EXPECT_EQ(engine.ResultaatVolledig().Gesuggereerd_Zorgvraagtype, "ZT03");
  EXPECT_EQ(engine.ResultaatVolledig().Gekozen_Zorgvraagtype, "ZT04");
}

TEST_F(QuestionDriverTest, AnswerByCodeReadsTheItemNumber) {
  peer.AntwoordenWissen();
  peer.answers()[7] = 2;
  peer.answers()[19] = 4;
  EXPECT_EQ(peer.GeefAntwoordErnst("HV07"), 2);
  EXPECT_EQ(peer.GeefAntwoordErnst("ZT07"), 2) << "the prefix plays no part";
  EXPECT_EQ(peer.GeefAntwoordErnst("HV19"), 4);
  for (const char* code : {"HV00", "HV20", "HV1", "", "HVxx"}) EXPECT_EQ(peer.GeefAntwoordErnst(code), -1) << code;
  EXPECT_EQ(peer.GeefAntwoordErnst(0), -1);
  EXPECT_EQ(peer.GeefAntwoordErnst(20), -1);
}

TEST_F(QuestionDriverTest, LookupsGiveAnEmptyRowWhenNothingMatches) {
  EXPECT_EQ(peer.GeefHonosVraag("HV04").Honosvraag_beschrijving, "Cognitieve problemen");
  EXPECT_EQ(peer.GeefHonosVraag("hv04").Honosvraag_code, "");
  EXPECT_EQ(peer.GeefHonosAntwoord("HV15", 0).Honosantwoord_code, "HA71");
  EXPECT_EQ(peer.GeefHonosAntwoord("HV15", 5).Honosantwoord_code, "");
  EXPECT_EQ(peer.GeefZorgvraagtypering("ZT11").Zorgvraagtype_naam, "Psychotische stoornis - stabiel");
  EXPECT_EQ(peer.GeefZorgvraagtypering("ZT09").Zorgvraagtype_ggz_code, "");
}

}  // namespace
