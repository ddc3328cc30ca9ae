#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "honos_plus_test_peer.h"
#include "scripted_application.h"
#include "scripted_user.h"
#include "tables/codes.h"
#include "tables/scoring_tables.h"

namespace {

using Codes = std::vector<std::string>;

Codes ItemCodes(int first, int last) {
  Codes codes;
  for (int i = first; i <= last; ++i) codes.push_back(BuildCode("HV", i));
  return codes;
}

Codes Join(Codes a, const Codes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class FullRouteTest : public ::testing::Test {
 protected:
  ScriptedApplication app;
  FakeRadioGroup group;
  FakePanel panel;
  FakeButton terug;
  THonosPlus engine;
  THonosPlusTestPeer peer{engine};
  ScriptedUser user{app, group, engine};

  void SetUp() override { peer.AntwoordenWissen(); }

  void AnswerAll(int ernst) {
    for (int i = 1; i <= 19; ++i) peer.answers()[i] = ernst;
  }

  void Run() { peer.DoeHonosVolledig(group, panel, terug); }

  // The item code of every question asked, in order ("(HV04) Cognitieve problemen" gives HV04).
  Codes Asked() const {
    Codes codes;
    for (const std::string& caption : user.asked()) codes.push_back(caption.substr(1, 4));
    return codes;
  }
};

// Every item answered with one severity, per supercluster, on the built-in
// tables: the percentage text of each type of the supercluster and the
// suggestion. Types not listed show "0%".
struct WorkedExample {
  TSuperCluster cluster;
  int ernst;
  std::map<std::string, std::string> texts;
  std::string suggestion;
};

Codes TypesOf(TSuperCluster cluster) {
  switch (cluster) {
    case SuperCluster_X:
      return {"ZT01", "ZT02", "ZT03", "ZT04", "ZT05", "ZT06", "ZT07", "ZT08"};
    case SuperCluster_Y:
      return {"ZT10", "ZT11", "ZT12", "ZT13", "ZT14", "ZT15", "ZT16", "ZT17"};
    case SuperCluster_Z:
      return {"ZT18", "ZT19", "ZT20", "ZT21"};
  }
  return {};
}

std::map<std::string, std::string> NoPercentages(TSuperCluster cluster) {
  std::map<std::string, std::string> texts;
  for (const std::string& code : TypesOf(cluster)) texts[code] = "- %";
  return texts;
}

TEST_F(FullRouteTest, WorkedExamplesGiveTheirPercentagesAndSuggestion) {
  const WorkedExample examples[] = {
      {SuperCluster_X, 0, NoPercentages(SuperCluster_X), ""},
      {SuperCluster_Z, 0, NoPercentages(SuperCluster_Z), ""},
      {SuperCluster_X, 4, NoPercentages(SuperCluster_X), ""},
      {SuperCluster_Y, 4, NoPercentages(SuperCluster_Y), ""},
      {SuperCluster_Z, 4, NoPercentages(SuperCluster_Z), ""},
      {SuperCluster_Y, 0, {{"ZT11", "100%"}}, "ZT11"},
      {SuperCluster_X, 1, {{"ZT01", "47,62%"}, {"ZT02", "52,38%"}}, "ZT02"},
      {SuperCluster_X, 3, {{"ZT08", "100%"}}, "ZT08"},
      {SuperCluster_Y, 1, {{"ZT10", "12,24%"}, {"ZT11", "45,27%"}, {"ZT12", "42,31%"}, {"ZT17", "0,18%"}}, "ZT11"},
      {SuperCluster_Z, 2, {{"ZT18", "37,35%"}, {"ZT19", "53,03%"}, {"ZT21", "9,62%"}}, "ZT19"},
      {SuperCluster_Z, 3, {{"ZT19", "9,41%"}, {"ZT20", "58,02%"}, {"ZT21", "32,57%"}}, "ZT20"},
  };
  for (const WorkedExample& example : examples) {
    SCOPED_TRACE(std::string("supercluster ") + "XYZ"[example.cluster] + ", every item " +
                 std::to_string(example.ernst));
    peer.AntwoordenWissen();
    peer.super_cluster() = example.cluster;
    user.ChooseEach(example.ernst, 19);
    Run();
    EXPECT_TRUE(user.done());
    for (const std::string& code : TypesOf(example.cluster)) {
      auto expected = example.texts.find(code);
      EXPECT_EQ(peer.GeefResultaatPercentageTekst(code), expected != example.texts.end() ? expected->second : "0%")
          << code;
    }
    EXPECT_EQ(peer.voorgesteld(), example.suggestion);
  }
}

TEST_F(FullRouteTest, ScoresBehindTheWorkedExamples) {
  // Positive scores that still show 0% beside a far higher one.
  peer.super_cluster() = SuperCluster_X;
  AnswerAll(3);
  peer.BerekenScoresVolledigTraject();
  EXPECT_NEAR(peer.scores()[6], 90.48, 0.01);
  EXPECT_NEAR(peer.scores()[7], 93.51, 0.01);
  EXPECT_NEAR(peer.scores()[8], 122.92, 0.01);
  EXPECT_EQ(peer.GeefResultaatPercentageTekst("ZT06"), "0%");

  AnswerAll(1);
  peer.BerekenScoresVolledigTraject();
  EXPECT_NEAR(peer.scores()[1], 227.60, 0.01);
  EXPECT_NEAR(peer.scores()[2], 227.69, 0.01);

  peer.super_cluster() = SuperCluster_Y;
  AnswerAll(0);
  peer.BerekenScoresVolledigTraject();
  EXPECT_NEAR(peer.scores()[11], 113.47, 0.01);
}

TEST_F(FullRouteTest, PercentageTextsFollowTheLocaleSeparator) {
  app.decimal_separator = ".";
  peer.super_cluster() = SuperCluster_Y;
  AnswerAll(1);
  peer.BerekenScoresVolledigTraject();
  EXPECT_EQ(peer.GeefResultaatPercentageTekst("ZT10"), "12.24%");
  EXPECT_EQ(peer.GeefResultaatPercentageTekst("ZT17"), "0.18%");
}

TEST_F(FullRouteTest, AScoreIsTheConstantPlusTheCoefficientsOfTheAnsweredItems) {
  peer.super_cluster() = SuperCluster_Y;
  for (int i = 1; i <= 19; ++i) peer.answers()[i] = i % 4;
  peer.answers()[5] = -1;
  peer.answers()[6] = 2;  // excludes ZT11, ZT13 and ZT14
  peer.answers()[7] = 3;
  peer.BerekenScoresVolledigTraject();

  for (int zt : {10, 12, 15, 16, 17}) {
    int position = zt - 2;  // the row of the type in the type table (no ZT09)
    double expected = 0.0;
    for (int hv = 1; hv <= 19; ++hv) {
      int ernst = peer.answers()[hv];
      if (ernst >= 0) expected += ZVT_coefficientItems[((hv - 1) * 5 + ernst) * 20 + position].ZVT_coefficient;
    }
    expected += ZVT_constanteItems[position].ZVT_constante;
    EXPECT_DOUBLE_EQ(peer.scores()[zt], expected) << zt;
  }
  for (int zt : {1, 8, 9, 11, 13, 14, 18, 21}) EXPECT_EQ(peer.scores()[zt], -1.0) << zt;
}

TEST_F(FullRouteTest, APairRuleCanExcludeAWholeSuperclusterLeavingNoSuggestion) {
  peer.super_cluster() = SuperCluster_X;
  AnswerAll(2);
  peer.answers()[7] = 0;
  peer.answers()[8] = 0;
  peer.voorgesteld() = "ZT01";
  Run();
  for (int zt = 1; zt <= 21; ++zt) {
    EXPECT_EQ(peer.scores()[zt], -1.0) << zt;
    EXPECT_EQ(peer.percentages()[zt], -1.0) << zt;
  }
  EXPECT_EQ(peer.GeefResultaatPercentageTekst("ZT01"), "- %");
  EXPECT_EQ(peer.voorgesteld(), "");
  EXPECT_TRUE(peer.route_doorlopen());
}

TEST_F(FullRouteTest, TheSuggestionIsTheHighestPercentageAndTheLowestNumberOnATie) {
  for (int zt = 1; zt <= 21; ++zt) peer.percentages()[zt] = 0.0;
  peer.percentages()[5] = 50.0;
  peer.percentages()[3] = 50.0;
  EXPECT_EQ(peer.GeefHoogsteZorgvraagtype(), "ZT03");
  peer.percentages()[5] = 50.5;
  EXPECT_EQ(peer.GeefHoogsteZorgvraagtype(), "ZT05");
  for (int zt = 1; zt <= 21; ++zt) peer.percentages()[zt] = -1.0;
  EXPECT_EQ(peer.GeefHoogsteZorgvraagtype(), "");
}

TEST_F(FullRouteTest, PercentageTextOfACodeWithoutASlotIsADash) {
  for (int zt = 1; zt <= 21; ++zt) peer.percentages()[zt] = 52.38487736973222;
  EXPECT_EQ(peer.GeefResultaatPercentageTekst("ZT21"), "52,38%");
  EXPECT_EQ(peer.GeefResultaatPercentageTekst("ZT09"), "52,38%") << "ZT09 reads slot 9 like any other code";
  for (const char* code : {"", "ZT22", "ZT99", "zt01", "ZT1", "ZT001"}) {
    EXPECT_EQ(peer.GeefResultaatPercentageTekst(code), "- %") << code;
  }
}

TEST_F(FullRouteTest, LookupsGiveTheMatchingRowOrZero) {
  EXPECT_EQ(peer.GeefZorgvraagtypeCoefficient("HV06", "ZT03", 2),
            ZVT_coefficientItems[((6 - 1) * 5 + 2) * 20 + 2].ZVT_coefficient);
  EXPECT_EQ(peer.GeefZorgvraagtypeCoefficient("HV19", "ZT21", 3),
            ZVT_coefficientItems[((19 - 1) * 5 + 3) * 20 + 19].ZVT_coefficient);
  EXPECT_EQ(peer.GeefZorgvraagtypeCoefficient("HV01", "ZT01", 5), 0.0);
  EXPECT_EQ(peer.GeefZorgvraagtypeCoefficient("HV01", "ZT01", -1), 0.0);
  EXPECT_EQ(peer.GeefZorgvraagtypeCoefficient("HV01", "ZT09", 0), 0.0);
  EXPECT_EQ(peer.GeefZorgvraagtypeCoefficient("hv01", "ZT01", 0), 0.0);
  EXPECT_EQ(peer.GeefZorgvraagtypeConstante("ZT11"), -113.200706904112);
  EXPECT_EQ(peer.GeefZorgvraagtypeConstante("ZT09"), 0.0);
}

TEST_F(FullRouteTest, AMainGroupBelongsToTheSuperclusterOfItsFirstLetter) {
  struct Case {
    TSuperCluster cluster;
    const char* hoofdgroep;
    bool expected;
  };
  const Case cases[] = {
      {SuperCluster_X, "X - Psychische aandoening", true},  {SuperCluster_Y, "X - Psychische aandoening", false},
      {SuperCluster_Z, "X - Psychische aandoening", false}, {SuperCluster_Y, "Y - psychotische stoornis", true},
      {SuperCluster_Z, "Z - Cognitieve beperking", true},   {SuperCluster_X, "X", false},
      {SuperCluster_X, "x - psychische aandoening", false}, {SuperCluster_X, "", false},
  };
  for (const Case& c : cases) {
    peer.super_cluster() = c.cluster;
    EXPECT_EQ(peer.isCorrectSuperCluster(c.hoofdgroep), c.expected) << c.cluster << " " << c.hoofdgroep;
  }
}

TEST_F(FullRouteTest, BackClearsThePreviousItemAndAsksItNext) {
  user.ChooseEach(2, 4).Back().Choose(3).ChooseEach(1, 15);
  Run();
  EXPECT_EQ(Asked(), Join(Join(ItemCodes(1, 5), {"HV04"}), ItemCodes(5, 19)));
  EXPECT_EQ(peer.GeefAntwoordErnst(3), 2);
  EXPECT_EQ(peer.GeefAntwoordErnst(4), 3);
  EXPECT_EQ(peer.GeefAntwoordErnst(5), 1);
  EXPECT_FALSE(peer.back_request());
}

TEST_F(FullRouteTest, BackClearsAnItemAnsweredOnAnEarlierRoute) {
  AnswerAll(2);
  peer.answers()[5] = -1;
  user.Back().Choose(0).Choose(4);
  Run();
  EXPECT_EQ(Asked(), (Codes{"HV05", "HV04", "HV05"}));
  EXPECT_EQ(peer.GeefAntwoordErnst(4), 0);
  EXPECT_EQ(peer.GeefAntwoordErnst(5), 4);
  EXPECT_EQ(peer.GeefAntwoordErnst(6), 2);
}

TEST_F(FullRouteTest, BackOnTheFirstItemClearsNothingAndStartsAgain) {
  AnswerAll(2);
  peer.answers()[1] = -1;
  user.Back().Choose(1);
  Run();
  EXPECT_EQ(Asked(), (Codes{"HV01", "HV01"}));
  for (int i = 2; i <= 19; ++i) EXPECT_EQ(peer.GeefAntwoordErnst(i), 2) << i;
}

TEST_F(FullRouteTest, BackDuringThePauseAfterAPickKeepsThePick) {
  user.ChooseEach(1, 5).ChooseThenBackInPause(3).Choose(2).ChooseEach(0, 13);
  Run();
  EXPECT_EQ(Asked(), Join(Join(ItemCodes(1, 6), {"HV05"}), ItemCodes(7, 19)));
  EXPECT_EQ(peer.GeefAntwoordErnst(5), 2);
  EXPECT_EQ(peer.GeefAntwoordErnst(6), 3);
}

TEST_F(FullRouteTest, CloseWhileAnItemWaitsStillScoresAndEndsTheRoute) {
  peer.super_cluster() = SuperCluster_Z;
  user.ChooseEach(1, 3).Close();
  Run();
  EXPECT_EQ(Asked(), ItemCodes(1, 4));
  for (int i = 4; i <= 19; ++i) EXPECT_EQ(peer.GeefAntwoordErnst(i), -1) << i;
  // ZT18 is scored on the three answers given.
  double expected = 0.0;
  for (int hv = 1; hv <= 3; ++hv) expected += ZVT_coefficientItems[((hv - 1) * 5 + 1) * 20 + 16].ZVT_coefficient;
  expected += ZVT_constanteItems[16].ZVT_constante;
  EXPECT_DOUBLE_EQ(peer.scores()[18], expected);
  EXPECT_EQ(peer.voorgesteld(), peer.GeefHoogsteZorgvraagtype());
  EXPECT_TRUE(peer.route_doorlopen());
  EXPECT_TRUE(peer.close_request());
  EXPECT_FALSE(panel.visible);
}

TEST_F(FullRouteTest, NothingIsAskedWhenEveryItemHasAnAnswer) {
  AnswerAll(1);
  peer.super_cluster() = SuperCluster_X;
  peer.dynamische_route() = true;
  panel.visible = true;
  Run();
  EXPECT_TRUE(user.asked().empty());
  EXPECT_EQ(group.waits, 0);
  EXPECT_TRUE(app.sleeps.empty());
  EXPECT_FALSE(peer.dynamische_route());
  EXPECT_FALSE(panel.visible);
  EXPECT_TRUE(peer.route_doorlopen());
  EXPECT_EQ(peer.scores()[9], -1.0) << "scored";
}

TEST_F(FullRouteTest, TheBackButtonIsShownAndEnabledFromTheSecondItem) {
  terug.visible = false;
  user.Close();
  Run();
  EXPECT_TRUE(terug.visible);
  EXPECT_FALSE(terug.enabled) << "closed on item 1";

  peer.AntwoordenWissen();
  peer.close_request() = false;
  user.Choose(0).Close();
  Run();
  EXPECT_TRUE(terug.enabled) << "closed on item 2";
}

}  // namespace
