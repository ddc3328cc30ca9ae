/*
 * Checks the generated scoring tables against expectations written out by hand. The exclusion
 * rules are regrouped by their condition string and compared as a whole with ExpectedExclusions.
 * The rule rows, the constants for each type and the 1900 coefficient rows are then checked for
 * key layout, value ranges and a few pinned values. One and Two build conditions in the same
 * "HV07=1&HV08=2" form that the first test builds from each rule row, so the two maps share their
 * keys.
 */
#include "tables/scoring_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "tables/codes.h"
#include "tables/honos_tables.h"

namespace {

using Types = std::set<int>;

// Gives the closed range: Range(18, 21) is {18, 19, 20, 21}, and the set is empty when first >
// last.
Types Range(int first, int last) {
  Types types;
  for (int t = first; t <= last; ++t) types.insert(t);
  return types;
}

Types Join(Types a, const Types& b) {
  a.insert(b.begin(), b.end());
  return a;
}

std::string One(int item, int ernst) { return BuildCode("HV", item) + "=" + std::to_string(ernst); }
std::string Two(int ernst_7, int ernst_8) { return One(7, ernst_7) + "&" + One(8, ernst_8); }

// What each answer, or pair of answers, excludes: the rules read by condition.
std::map<std::string, Types> ExpectedExclusions() {
  // The 73 single-answer exclusions (HV04 11, HV06 33, HV07 13, HV08 10, HV13 3, HV15 3) and the
  // 53 from the sixteen HV07/HV08 pairs add up to the 126 rows that KeepTheirShape counts.
  std::map<std::string, Types> expected = {
      {One(4, 0), Range(18, 21)}, {One(4, 1), Range(19, 21)}, {One(4, 2), {20}},
      {One(4, 3), {18}},          {One(4, 4), {18, 19}},
      {One(6, 0), Join({10}, Range(12, 17))},
      {One(6, 1), Range(13, 16)},
      {One(6, 2), Join(Range(1, 5), {11, 13, 14})},
      {One(6, 3), Join(Range(1, 5), {11, 12})},
      {One(6, 4), Join(Range(1, 5), {11, 12})},
      {One(7, 0), {15}},          {One(7, 1), {15}},          {One(7, 2), {1, 2, 15}},
      {One(7, 3), {1, 2, 3}},     {One(7, 4), Join(Range(1, 4), {7})},
      {One(8, 2), {1, 2}},        {One(8, 3), {1, 2, 3}},     {One(8, 4), Join(Range(1, 4), {7})},
      {One(13, 0), {6}},          {One(13, 1), {6}},          {One(13, 2), {6}},
      {One(15, 0), {8}},          {One(15, 1), {8}},          {One(15, 2), {8}},
      {Two(0, 0), Range(1, 8)},
      {Two(0, 1), Range(3, 8)},   {Two(1, 0), Range(3, 8)},   {Two(1, 1), Range(3, 8)},
  };
  // Each pair that has a 2 and nothing above it excludes {4, 5, 6, 8}; each pair that has a 3
  // excludes type 5 alone.
  for (auto [a, b] : {std::pair{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}) expected[Two(a, b)] = {4, 5, 6, 8};
  for (auto [a, b] : {std::pair{0, 3}, {1, 3}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}) expected[Two(a, b)] = {5};
  return expected;
}

}  // namespace

TEST(Rode_regels, ExcludeExactlyWhatEachConditionShould) {
  std::map<std::string, Types> actual;
  for (const TRode_regel& rule : Rode_regelsItems) {
    // Rows that share a condition merge into one set, so a duplicated row would vanish here; the
    // row count is checked in KeepTheirShape.
    std::string condition = rule.Ernst_2 == -1 ? rule.Honosvraag_code_1 + "=" + std::to_string(rule.Ernst_1)
                                               : rule.Honosvraag_code_1 + "=" + std::to_string(rule.Ernst_1) + "&" +
                                                     rule.Honosvraag_code_2 + "=" + std::to_string(rule.Ernst_2);
    actual[condition].insert(ReadCodeNumber(rule.Zorgvraagtype_ggz_code, -1));
  }
  EXPECT_EQ(actual, ExpectedExclusions());
}

TEST(Rode_regels, KeepTheirShape) {
  int one_condition = 0;
  std::set<std::string> items;
  std::set<std::string> excluded;
  for (std::size_t r = 0; r < Rode_regelsItems.size(); ++r) {
    const TRode_regel& rule = Rode_regelsItems[r];
    char id[8];
    // With r + 1 = 7 the id is "RR007"; 8 bytes hold "RR126" and its terminator.
    std::snprintf(id, sizeof id, "RR%03zu", r + 1);
    EXPECT_EQ(rule.Rode_regel_id, id);
    EXPECT_EQ(rule.Ingangsdatum, "20210101");
    EXPECT_EQ(rule.Einddatum, "");
    EXPECT_EQ(rule.Mutatie, 1);
    items.insert(rule.Honosvraag_code_1);
    excluded.insert(rule.Zorgvraagtype_ggz_code);
    EXPECT_GE(rule.Ernst_1, 0);
    EXPECT_LE(rule.Ernst_1, 4);
    if (rule.Ernst_2 == -1) {
      ++one_condition;
      EXPECT_EQ(rule.Honosvraag_code_2, "");
    } else {
      EXPECT_EQ(rule.Honosvraag_code_1, "HV07");
      EXPECT_EQ(rule.Honosvraag_code_2, "HV08");
      EXPECT_LE(rule.Ernst_1, 3);
      EXPECT_GE(rule.Ernst_2, 0);
      EXPECT_LE(rule.Ernst_2, 3);
    }
  }
  EXPECT_EQ(one_condition, 73);
  EXPECT_EQ(items, (std::set<std::string>{"HV04", "HV06", "HV07", "HV08", "HV13", "HV15"}));
  // Every type from 1 to 21 except 9, whose code never appears in ExpectedExclusions.
  EXPECT_EQ(excluded.size(), 20u);
  EXPECT_EQ(Rode_regelsItems.front().Rode_regel_id, "RR001");
  EXPECT_EQ(Rode_regelsItems.back().Rode_regel_id, "RR126");
}

TEST(ZVT_constanten, OnePerTypeInTypeOrderAllNegative) {
  // The constants follow the row order of the type table, so ZT21 sits at position 19.
  for (std::size_t r = 0; r < ZVT_constanteItems.size(); ++r) {
    EXPECT_EQ(ZVT_constanteItems[r].Zorgvraagtype_ggz_code, Zorgvraagtyperingen_ggz[r].Zorgvraagtype_ggz_code);
    EXPECT_LT(ZVT_constanteItems[r].ZVT_constante, 0.0);
  }
  EXPECT_EQ(ZVT_constanteItems[0].ZVT_constante, -228.214999071507);
  EXPECT_EQ(ZVT_constanteItems[19].ZVT_constante, -130.773738022776);
}

TEST(ZVT_coefficienten, KeysOrderAndTellingRows) {
  int zeros = 0;
  int negatives = 0;
  // 1900 rows = 19 items × 5 severities × 20 types. For r = 366: item 366/100+1 = 4, severity
  // 366/20%5 = 3, position 366%20 = 6 (ZT07), and answer code HA((4-1)*5+3+1) = HA19.
  for (int r = 0; r < 1900; ++r) {
    const TZVT_coefficient& row = ZVT_coefficientItems[r];
    int item = r / 100 + 1;
    int ernst = r / 20 % 5;
    // ASSERT stops at the first misplaced row, since every row after it would fail too.
    ASSERT_EQ(row.Honosvraag_code, BuildCode("HV", item)) << r;
    ASSERT_EQ(row.Ernst, ernst) << r;
    ASSERT_EQ(row.Zorgvraagtype_ggz_code, Zorgvraagtyperingen_ggz[r % 20].Zorgvraagtype_ggz_code) << r;
    EXPECT_EQ(row.Honosantwoord_code, BuildCode("HA", (item - 1) * 5 + ernst + 1)) << r;
    zeros += row.ZVT_coefficient == 0.0;
    negatives += row.ZVT_coefficient < 0.0;
    // These bounds are the extremes pinned at rows 624 and 366 below.
    EXPECT_GE(row.ZVT_coefficient, -8.58422103582386);
    EXPECT_LE(row.ZVT_coefficient, 115.20581362561);
  }
  EXPECT_EQ(zeros, 716);
  EXPECT_EQ(negatives, 139);
  EXPECT_EQ(ZVT_coefficientItems[0].ZVT_coefficient, 27.4126100576386);
  EXPECT_EQ(ZVT_coefficientItems[1].ZVT_coefficient, 27.5490150095823);
  EXPECT_EQ(ZVT_coefficientItems[500].ZVT_coefficient, 64.385708066109);  // HV06, 0, ZT01
  EXPECT_EQ(ZVT_coefficientItems[366].ZVT_coefficient, 115.20581362561);  // HV04, 3, ZT07
  EXPECT_EQ(ZVT_coefficientItems[624].ZVT_coefficient, -8.58422103582386);  // HV07, 1, ZT05
  EXPECT_EQ(ZVT_coefficientItems[1899].ZVT_coefficient, 0.0);
}
