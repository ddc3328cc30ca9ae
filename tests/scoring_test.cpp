/*
 * Runs full-route scoring for each supercluster with chosen answers, then checks the sum scores,
 * percentage texts and suggested type against values recomputed from the tables. A score or
 * percentage of -1 marks a slot that takes no part, as when an exclusion rule hits it.
 * GeefResultaatPercentageTekst formats one slot, found by its type code, and
 * GeefHoogsteZorgvraagtype picks the suggestion.
 */
#include "engine/scoring.h"

#include <gtest/gtest.h>

#include "scripted_application.h"
#include "tables/scoring_tables.h"

namespace {

PerItem AllAnswered(int ernst) {
  PerItem answers;
  answers.Fill(ernst);
  return answers;
}

// The coefficient row of an item, severity and type position (the row of the
// type in the type table, which has no ZT09).
double Coefficient(int hv, int ernst, int position) {
  // Positions run ZT01..ZT08 at 0..7 and ZT10..ZT21 at 8..19; HV06 at severity 2 for ZT03 reads
  // row (5*5+2)*20+2 = 542.
  return ZVT_coefficientItems[((hv - 1) * 5 + ernst) * 20 + position].ZVT_coefficient;
}

class ScoringTest : public ::testing::Test {
 protected:
  ScriptedApplication app;  // the decimal separator of the percentage texts
};

TEST_F(ScoringTest, ScoresBehindTheWorkedExamples) {
  // Positive scores that still show 0% beside a far higher one.
  TScores scores = BerekenScoresVolledigTraject(SuperCluster_X, AllAnswered(3));
  EXPECT_NEAR(scores.Zorgvraagtype_som_score[6], 90.48, 0.01);
  EXPECT_NEAR(scores.Zorgvraagtype_som_score[7], 93.51, 0.01);
  EXPECT_NEAR(scores.Zorgvraagtype_som_score[8], 122.92, 0.01);
  EXPECT_EQ(GeefResultaatPercentageTekst(scores.Zorgvraagtype_percentage, "ZT06"), "0%");

  scores = BerekenScoresVolledigTraject(SuperCluster_X, AllAnswered(1));
  EXPECT_NEAR(scores.Zorgvraagtype_som_score[1], 227.60, 0.01);
  EXPECT_NEAR(scores.Zorgvraagtype_som_score[2], 227.69, 0.01);

  scores = BerekenScoresVolledigTraject(SuperCluster_Y, AllAnswered(0));
  EXPECT_NEAR(scores.Zorgvraagtype_som_score[11], 113.47, 0.01);
}

TEST_F(ScoringTest, PercentageTextsFollowTheLocaleSeparator) {
  app.decimal_separator = ".";
  const TScores scores = BerekenScoresVolledigTraject(SuperCluster_Y, AllAnswered(1));
  // With "." the text carries a point; the default "," gives "52,38%", as in a later test.
  EXPECT_EQ(GeefResultaatPercentageTekst(scores.Zorgvraagtype_percentage, "ZT10"), "12.24%");
  EXPECT_EQ(GeefResultaatPercentageTekst(scores.Zorgvraagtype_percentage, "ZT17"), "0.18%");
}

TEST_F(ScoringTest, AScoreIsTheConstantPlusTheCoefficientsOfTheAnsweredItems) {
  PerItem answers;
  // Severities cycle 1, 2, 3, 0 through i % 4; besides HV06, the rules exclude 1 to 3 (HV07=3), 18
  // to 21 (HV04=0), 5 (the 3/0 pair) and 6 (HV13=1).
  for (int i = 1; i <= 19; ++i) answers[i] = i % 4;
  answers[5] = -1;
  answers[6] = 2;  // excludes ZT11, ZT13 and ZT14
  answers[7] = 3;
  const TScores scores = BerekenScoresVolledigTraject(SuperCluster_Y, answers);

  for (int zt : {10, 12, 15, 16, 17}) {
    int position = zt - 2;
    double expected = 0.0;
    for (int hv = 1; hv <= 19; ++hv) {
      // Unanswered items (-1) add nothing to the sum.
      if (answers[hv] >= 0) expected += Coefficient(hv, answers[hv], position);
    }
    expected += ZVT_constanteItems[position].ZVT_constante;
    EXPECT_DOUBLE_EQ(scores.Zorgvraagtype_som_score[zt], expected) << zt;
  }
  // Slots 8 and 9 meet no rule here, yet they also read -1.
  for (int zt : {1, 8, 9, 11, 13, 14, 18, 21}) EXPECT_EQ(scores.Zorgvraagtype_som_score[zt], -1.0) << zt;
}

TEST_F(ScoringTest, OnlyTheAnswersGivenAreScored) {
  PerItem answers = AllAnswered(-1);
  for (int hv = 1; hv <= 3; ++hv) answers[hv] = 1;
  // No rule names HV01 to HV03, so nothing is excluded.
  double expected = ZVT_constanteItems[16].ZVT_constante;  // ZT18
  for (int hv = 1; hv <= 3; ++hv) expected += Coefficient(hv, 1, 16);
  EXPECT_DOUBLE_EQ(BerekenScoresVolledigTraject(SuperCluster_Z, answers).Zorgvraagtype_som_score[18], expected);
}

TEST_F(ScoringTest, APairRuleCanExcludeAWholeSuperclusterLeavingNoPercentages) {
  // The 0/0 pair excludes types 1 to 8, and the rules for severity 2 add more, so no slot keeps a
  // score.
  PerItem answers = AllAnswered(2);
  answers[7] = 0;
  answers[8] = 0;
  const TScores scores = BerekenScoresVolledigTraject(SuperCluster_X, answers);
  for (int zt = 1; zt <= 21; ++zt) {
    EXPECT_EQ(scores.Zorgvraagtype_som_score[zt], -1.0) << zt;
    EXPECT_EQ(scores.Zorgvraagtype_percentage[zt], -1.0) << zt;
  }
  EXPECT_EQ(GeefResultaatPercentageTekst(scores.Zorgvraagtype_percentage, "ZT01"), "- %");
  EXPECT_EQ(GeefHoogsteZorgvraagtype(scores.Zorgvraagtype_percentage), "");
}

TEST_F(ScoringTest, TheSuggestionIsTheHighestPercentageAndTheLowestNumberOnATie) {
  PerType percentages;
  percentages.Fill(0.0);
  percentages[5] = 50.0;
  percentages[3] = 50.0;
  // An equal 50.0 at slots 3 and 5 gives the lower number; at 50.5, slot 5 wins.
  EXPECT_EQ(GeefHoogsteZorgvraagtype(percentages), "ZT03");
  percentages[5] = 50.5;
  EXPECT_EQ(GeefHoogsteZorgvraagtype(percentages), "ZT05");
  percentages.Fill(-1.0);
  EXPECT_EQ(GeefHoogsteZorgvraagtype(percentages), "");
}

TEST_F(ScoringTest, PercentageTextOfACodeWithoutASlotIsADash) {
  PerType percentages;
  percentages.Fill(52.38487736973222);
  EXPECT_EQ(GeefResultaatPercentageTekst(percentages, "ZT21"), "52,38%");
  EXPECT_EQ(GeefResultaatPercentageTekst(percentages, "ZT09"), "52,38%") << "ZT09 reads slot 9 like any other code";
  // Only "ZT" plus two digits for a slot from 1 to 21 reads a value; wrong case, too few or too
  // many digits, a number past 21 and the empty code all give "- %".
  for (const char* code : {"", "ZT22", "ZT99", "zt01", "ZT1", "ZT001"}) {
    EXPECT_EQ(GeefResultaatPercentageTekst(percentages, code), "- %") << code;
  }
}

TEST(Supercluster, AMainGroupBelongsToTheSuperclusterOfItsFirstLetter) {
  struct Case {
    TSuperCluster cluster;
    const char* hoofdgroep;
    bool expected;
  };
  // Only the capital letter followed by more text matches; "X" alone and a lower-case "x" both
  // fail.
  const Case cases[] = {
      {SuperCluster_X, "X - Psychische aandoening", true},  {SuperCluster_Y, "X - Psychische aandoening", false},
      {SuperCluster_Z, "X - Psychische aandoening", false}, {SuperCluster_Y, "Y - psychotische stoornis", true},
      {SuperCluster_Z, "Z - Cognitieve beperking", true},   {SuperCluster_X, "X", false},
      {SuperCluster_X, "x - psychische aandoening", false}, {SuperCluster_X, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isCorrectSuperCluster(c.cluster, c.hoofdgroep), c.expected) << c.cluster << " " << c.hoofdgroep;
  }
}

}  // namespace
