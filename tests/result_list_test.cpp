/*
 * Tests how the result combobox is filled and selected. VulResultaatCombobox lists each care type
 * of a supercluster with its main group, an optional percentage and a star on the suggestion,
 * ZetResultaatCombobox selects the entry whose code matches the suggestion, and EntryCode reads
 * the code an entry carries. The ResultRecords tests run whole questionnaires through a Session
 * and check the records that Selecteer writes for each route.
 */
#include "engine/result_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "questionnaire_session.h"
#include "scripted_application.h"

namespace {

using Texts = std::vector<std::string>;

// The percentage of each type in `percentages`, the rest 0.
PerType Percentages(const std::vector<std::pair<int, double>>& percentages) {
  // Zero first, so types not listed show 0%.
  PerType result;
  result.Fill(0.0);
  for (const auto& [type, percentage] : percentages) result[type] = percentage;
  return result;
}

class ResultListTest : public ::testing::Test {
 protected:
  ScriptedApplication app;  // the decimal separator of the percentages
  FakeComboBox list;

  // The code carried by each entry, in list order.
  std::vector<std::string> EntryCodes() const {
    std::vector<std::string> codes;
    // Entries without a code show as "(none)" so they still appear in the comparison.
    for (int i = 0; i < list.Count(); ++i) codes.push_back(EntryCode(list, i).value_or("(none)"));
    return codes;
  }

  void Fill(TSuperCluster supercluster, const PerType* percentages, const std::string& suggestion) {
    VulResultaatCombobox(list, supercluster, percentages, suggestion);
    // The fill builds the entries, and the second call selects the suggestion among them.
    ZetResultaatCombobox(list, suggestion);
  }
};

TEST_F(ResultListTest, ListsTheTypesOfTheSuperclusterWithTheirMainGroup) {
  struct Case {
    TSuperCluster cluster;
    std::vector<std::string> codes;
    std::string group;
  };
  const Case cases[] = {
      {SuperCluster_X,
       {"ZT01", "ZT02", "ZT03", "ZT04", "ZT05", "ZT06", "ZT07", "ZT08"},
       " [X - Psychische aandoening]"},
      {SuperCluster_Y,
       {"ZT10", "ZT11", "ZT12", "ZT13", "ZT14", "ZT15", "ZT16", "ZT17"},
       " [Y - psychotische stoornis]"},
      {SuperCluster_Z, {"ZT18", "ZT19", "ZT20", "ZT21"}, " [Z - Cognitieve beperking]"},
  };
  for (const Case& c : cases) {
    // Each fill replaces the previous entries, so the same list serves all cases.
    VulResultaatCombobox(list, c.cluster, nullptr, "");
    EXPECT_EQ(EntryCodes(), c.codes);
    for (int i = 0; i < list.Count(); ++i) {
      const std::string& text = list.texts[i];
      // rfind at position 0 finds a match only when the text starts with the code and ": ".
      EXPECT_EQ(text.rfind(c.codes[i] + ": ", 0), 0u) << text;
      EXPECT_TRUE(text.ends_with(c.group)) << text;
    }
  }
}

TEST_F(ResultListTest, AfterTheFullRouteEveryEntryShowsItsPercentage) {
  const PerType percentages = Percentages({{3, 87.21}, {5, 3.5}});
  Fill(SuperCluster_X, &percentages, "ZT03");
  ASSERT_EQ(list.Count(), 8);
  // 87.21 shows as "87,21%" with the application's comma and 3.5 as "3,5%"; the suggestion ZT03
  // ends in " *" and is selected at index 2.
  EXPECT_EQ(list.texts[2], "ZT03: Psychische aandoening - matige problematiek [X - Psychische aandoening] (87,21%) *");
  EXPECT_EQ(list.texts[4], "ZT05: Psychische aandoening - zeer ernstige problematiek [X - Psychische aandoening] (3,5%)");
  EXPECT_EQ(list.texts[0], "ZT01: Psychische aandoening - lichte problematiek [X - Psychische aandoening] (0%)");
  EXPECT_EQ(list.item_index, 2);
}

TEST_F(ResultListTest, WithoutASuggestionNothingIsMarkedOrSelected) {
  PerType none;
  // A percentage of -1 shows as "(- %)".
  none.Fill(-1.0);
  // Neither an empty suggestion nor "FAILED" marks or selects any entry.
  for (const char* suggestion : {"", "FAILED"}) {
    Fill(SuperCluster_Z, &none, suggestion);
    EXPECT_EQ(list.texts[0], "ZT18: Cognitieve beperking - licht [Z - Cognitieve beperking] (- %)");
    for (const std::string& text : list.texts) EXPECT_FALSE(text.ends_with(" *")) << text;
    EXPECT_EQ(list.item_index, -1);
  }
}

TEST_F(ResultListTest, AnEntryWithoutItsCodeIsNeverTheSuggestion) {
  list.AddItem("an entry without a code", nullptr);
  // An entry carrying some other object has no code either.
  list.AddItem("an entry with another object", std::make_unique<TObject>());
  for (const char* suggestion : {"", "ZT01"}) {
    list.item_index = -1;
    ZetResultaatCombobox(list, suggestion);
    EXPECT_EQ(list.item_index, -1) << "suggestion '" << suggestion << "'";
  }
  EXPECT_EQ(EntryCode(list, 0), std::nullopt);
  EXPECT_EQ(EntryCode(list, 1), std::nullopt);
  // An index past the end gives nullopt rather than failing.
  EXPECT_EQ(EntryCode(list, 2), std::nullopt) << "no such entry";
}

TEST_F(ResultListTest, AfterTheDynamicRouteNoEntryShowsAPercentage) {
  // Null percentages leave the bracket out altogether, as after the dynamic route.
  Fill(SuperCluster_Y, nullptr, "ZT11");
  ASSERT_EQ(list.Count(), 8);
  EXPECT_EQ(list.texts[0], "ZT10: Psychotische stoornis - eerste episode [Y - psychotische stoornis]");
  EXPECT_EQ(list.texts[1], "ZT11: Psychotische stoornis - stabiel [Y - psychotische stoornis] *");
  for (const std::string& text : list.texts) EXPECT_EQ(text.find('%'), std::string::npos) << text;
  EXPECT_EQ(list.item_index, 1);
}

TEST_F(ResultListTest, ARefillSelectsTheSuggestionAgain) {
  Fill(SuperCluster_Y, nullptr, "ZT14");
  list.item_index = 0;  // the user chose another type
  Fill(SuperCluster_Y, nullptr, "ZT14");
  EXPECT_EQ(list.clears, 2);
  EXPECT_EQ(list.Count(), 8) << "the entries of the first fill are gone";
  // ZT10 to ZT17 put ZT14 at index 4, so the refill moves the selection back there from 0.
  EXPECT_EQ(list.item_index, 4);
}

TEST_F(ResultListTest, ASelectionStaysWhenNoEntryIsTheSuggestion) {
  // ZT03 is not a type of supercluster Y, so no entry matches.
  VulResultaatCombobox(list, SuperCluster_Y, nullptr, "ZT03");
  list.item_index = 6;
  ZetResultaatCombobox(list, "ZT03");
  EXPECT_EQ(list.item_index, 6);
}

// Confirming in the questionnaire: the record of the route that ran last.

TEST(ResultRecords, SelecteerRecordsTheRouteThatRanLastOnly) {
  // A sampled run: the dynamic route ends in ZT11 and is confirmed, then the
  // full route asks the other items and is confirmed.
  Session run;
  run.SampledRunEndingInZT11();
  ASSERT_TRUE(run.sample);
  run.list.item_index = 4;  // ZT14
  // 90000 ms after the start adds 90000 / 86400000 of a day, about 0.00104, to DatumTijd.
  run.app.clock_ms = 90000;
  run.engine.Selecteer(run.list);
  const TResultaatHonos dynamic = run.engine.ResultaatDynamisch();
  EXPECT_EQ(dynamic.Gekozen_Zorgvraagtype, "ZT14");
  EXPECT_EQ(dynamic.Gesuggereerd_Zorgvraagtype, "ZT11");
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(dynamic.Ernsten[i], i == 6 ? 0 : -1) << i;
  EXPECT_DOUBLE_EQ(dynamic.DatumTijd, run.app.start + 90000.0 / 86400000.0);
  // A DatumTijd of 0 shows the full route has not been confirmed yet.
  EXPECT_EQ(run.engine.ResultaatVolledig().DatumTijd, 0.0) << "the full route recorded nothing";

  // HV06 is already answered, so the full route asks the other 18, each answered 1.
  run.user.ChooseEach(1, 18);
  ASSERT_TRUE(run.OptioneelSteekproef());
  const std::string suggestion = run.Selected();
  run.list.item_index = 4;
  run.engine.Selecteer(run.list);
  const TResultaatHonos& full = run.engine.ResultaatVolledig();
  EXPECT_EQ(full.Gekozen_Zorgvraagtype, "ZT14");
  EXPECT_EQ(full.Gesuggereerd_Zorgvraagtype, suggestion);
  // The full record keeps HV06 = 0 from the dynamic route beside the 18 new answers.
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(full.Ernsten[i], i == 6 ? 0 : 1) << i;
  EXPECT_GT(full.DatumTijd, dynamic.DatumTijd);
  // Confirming the full route leaves the dynamic record as it was.
  const TResultaatHonos& kept = run.engine.ResultaatDynamisch();
  EXPECT_EQ(kept.Gekozen_Zorgvraagtype, dynamic.Gekozen_Zorgvraagtype);
  EXPECT_EQ(kept.Gesuggereerd_Zorgvraagtype, dynamic.Gesuggereerd_Zorgvraagtype);
  EXPECT_EQ(kept.Ernsten, dynamic.Ernsten);
  EXPECT_EQ(kept.DatumTijd, dynamic.DatumTijd);
}

TEST(ResultRecords, WithoutASelectionTheChosenCodeIsEmpty) {
  Session run;
  run.app.draws = {50};
  run.user.Choose(kDynamisch).Choose(1);  // tree Z: HV04 = 1 ends in ZT18
  run.DoeHonos(SuperCluster_Z);
  // -1 selects nothing, so the chosen code is recorded empty while the suggestion stays ZT18.
  run.list.item_index = -1;
  run.engine.Selecteer(run.list);
  const TResultaatHonos& result = run.engine.ResultaatDynamisch();
  EXPECT_EQ(result.Gekozen_Zorgvraagtype, "");
  EXPECT_EQ(result.Gesuggereerd_Zorgvraagtype, "ZT18");
  EXPECT_GT(result.DatumTijd, 0.0);
}

TEST(ResultRecords, TheFullRouteOfTheWorkedExampleListsItsSuggestion) {
  Session run;
  // With every item answered 1 on tree X, ZT01 and ZT02 share the percentages and ZT02 is the
  // suggestion.
  run.user.Choose(kVolledig).ChooseEach(1, 19);
  run.DoeHonos(SuperCluster_X);
  const FakeComboBox& list = run.list;
  ASSERT_EQ(list.Count(), 8);
  EXPECT_EQ(list.texts[0], "ZT01: Psychische aandoening - lichte problematiek [X - Psychische aandoening] (47,62%)");
  EXPECT_EQ(list.texts[1],
            "ZT02: Psychische aandoening - lichte problematiek met grotere zorgvraag [X - Psychische aandoening] "
            "(52,38%) *");
  EXPECT_EQ(list.texts[7],
            "ZT08: Psychische aandoening - zeer risicovol/chaotische problematiek [X - Psychische aandoening] (0%)");
  EXPECT_EQ(list.item_index, 1);
}

}  // namespace
