// The full route through the questionnaire: the route question answered
// "Volledig", or the fallback after a dynamic route without a suggestion.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "engine/result_list.h"
#include "engine/scoring.h"
#include "fixture_trees.h"
#include "questionnaire_session.h"
#include "tables/codes.h"

namespace {

// The items a run asked after its first `skip` questions.
Codes AskedAfter(const Session& run, std::size_t skip) {
  // Asked() lists questions in the order they were put, with the route question first, so a skip
  // of 1 leaves only items. The skip is clamped to the list size, so a run that asked fewer
  // questions yields an empty list instead of running past the end.
  const Codes asked = run.Asked();
  return Codes(asked.begin() + static_cast<std::ptrdiff_t>(std::min(skip, asked.size())), asked.end());
}

// The percentage text each entry of the result list shows, by its code.
std::map<std::string, std::string> ListedPercentages(const FakeComboBox& list) {
  std::map<std::string, std::string> texts;
  for (int i = 0; i < list.Count(); ++i) {
    std::string text = list.texts[i];
    // A trailing " *" is dropped first, so for an entry ending "(52,38%) *" the text then ends in
    // ")".
    if (text.ends_with(" *")) text.resize(text.size() - 2);
    const std::size_t open = text.rfind(" (");
    // The percentage is the text between the last " (" and the final character, so "… (52,38%)"
    // gives 52,38%. An entry without a code is keyed "?", which would add a key and fail the size
    // check in the tests.
    texts[EntryCode(list, i).value_or("?")] = text.substr(open + 2, text.size() - open - 3);
  }
  return texts;
}

// Every item answered with one severity, per supercluster, on the built-in
// tables: the percentage text of each type of the supercluster and the
// suggestion. Types not listed show "0%".
struct WorkedExample {
  TSuperCluster cluster;
  // The severity given to each of the 19 items, HV01 to HV19.
  int ernst;
  std::map<std::string, std::string> texts;
  // The expected code of the selected entry and of the record's suggestion, or empty when there is
  // none.
  std::string suggestion;
};

// The type codes listed for each supercluster. The test requires the list to hold exactly these,
// one entry per code. Any value outside the three cases gives an empty list.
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

// Every type of the cluster showing "- %", the text the list shows when the answers leave no
// suggestion, as in the first five examples.
std::map<std::string, std::string> NoPercentages(TSuperCluster cluster) {
  std::map<std::string, std::string> texts;
  for (const std::string& code : TypesOf(cluster)) texts[code] = "- %";
  return texts;
}

TEST(FullRoute, WorkedExamplesGiveTheirPercentagesAndSuggestion) {
  // The suggestion is the type with the highest percentage. For example, X with every item at 1
  // gives 52,38% for ZT02 against 47,62% for ZT01, so ZT02 is suggested.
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
    // The letter is taken by indexing "XYZ" with the enum value, so it matches only while X, Y and
    // Z are 0, 1 and 2.
    SCOPED_TRACE(std::string("supercluster ") + "XYZ"[example.cluster] + ", every item " +
                 std::to_string(example.ernst));
    Session run;
    // The route question is answered "Volledig", then all 19 items get the example's severity.
    run.user.Choose(kVolledig).ChooseEach(example.ernst, 19);
    run.DoeHonos(example.cluster);
    EXPECT_TRUE(run.user.done());
    // After the route question, the full route must ask HV01 to HV19 once each, in order.
    EXPECT_EQ(AskedAfter(run, 1), ItemCodes(1, 19));
    const std::map<std::string, std::string> listed = ListedPercentages(run.list);
    // This is an ASSERT rather than an EXPECT because the loop below uses at(), which would throw
    // on a missing code.
    ASSERT_EQ(listed.size(), TypesOf(example.cluster).size());
    for (const std::string& code : TypesOf(example.cluster)) {
      auto expected = example.texts.find(code);
      EXPECT_EQ(listed.at(code), expected != example.texts.end() ? expected->second : "0%") << code;
    }
    // The suggested entry is both the one selected in the list and the one stored in the confirmed
    // record.
    EXPECT_EQ(run.Selected(), example.suggestion);
    EXPECT_EQ(run.Confirm().record.Gesuggereerd_Zorgvraagtype, example.suggestion);
  }
}

TEST(FullRoute, APairRuleCanExcludeAWholeSuperclusterLeavingNoSuggestion) {
  // The dynamic route answers HV07 and HV08 with 0 and ends without a
  // suggestion; the full route then answers the rest with 2.
  FixtureTree tree(Padded(Chain({"HV07", "HV08"}, "")));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  run.user.Choose(kDynamisch).ChooseEach(0, 2).ChooseEach(2, 17);
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(run.app.messages, Codes{kFailedMessage});
  // No percentages at all: every type shows "- %", no entry carries the " *" marker and nothing is
  // selected.
  for (const auto& [code, text] : ListedPercentages(run.list)) EXPECT_EQ(text, "- %") << code;
  for (const std::string& text : run.list.texts) EXPECT_FALSE(text.ends_with(" *")) << text;
  EXPECT_EQ(run.list.item_index, -1);
  const Session::Confirmation confirmation = run.Confirm();
  // After the fallback, the confirmed record counts as a full-route result, not a dynamic one.
  EXPECT_FALSE(confirmation.dynamic);
  EXPECT_EQ(confirmation.record.Gesuggereerd_Zorgvraagtype, "") << "no longer FAILED";
  EXPECT_TRUE(run.PaintsResult()) << "the route counts as completed";
}

TEST(FullRoute, BackClearsThePreviousItemAndAsksItNext) {
  Session run;
  // Four items are answered 2. Back is pressed while HV05 waits, which clears HV04. HV04 is then
  // answered 3, and HV05 to HV19 get 1.
  run.user.Choose(kVolledig).ChooseEach(2, 4).Back().Choose(3).ChooseEach(1, 15);
  run.DoeHonos(SuperCluster_X);
  // The route ends after HV19, so the Back request did not outlive its pass.
  EXPECT_EQ(AskedAfter(run, 1), Join(Join(ItemCodes(1, 5), {"HV04"}), ItemCodes(5, 19)));
  EXPECT_TRUE(run.user.done());
  const TResultaatHonos record = run.Confirm().record;
  // Ernsten is indexed by item number: HV03 keeps 2, HV04 holds its second answer 3 and HV05 holds
  // 1.
  EXPECT_EQ(record.Ernsten[3], 2);
  EXPECT_EQ(record.Ernsten[4], 3);
  EXPECT_EQ(record.Ernsten[5], 1);
}

TEST(FullRoute, BackClearsAnItemAnsweredOnAnEarlierRoute) {
  // The dynamic chain asks every item but HV05, so the full route has only HV05 left to ask.
  Codes all_but_hv05 = Join(ItemCodes(1, 4), ItemCodes(6, 19));
  FixtureTree tree(Padded(Chain(all_but_hv05, "")));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  run.user.Choose(kDynamisch).ChooseEach(2, 18).Back().Choose(0).Choose(4);
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(run.app.messages, Codes{kFailedMessage});
  // After the route question and the 18 dynamic answers, HV05 is asked. Back then clears HV04 even
  // though the dynamic route answered it. HV04 gets 0, HV05 gets 4 and HV06 keeps its dynamic 2.
  EXPECT_EQ(AskedAfter(run, 1 + 18), (Codes{"HV05", "HV04", "HV05"}));
  const TResultaatHonos record = run.Confirm().record;
  EXPECT_EQ(record.Ernsten[4], 0);
  EXPECT_EQ(record.Ernsten[5], 4);
  EXPECT_EQ(record.Ernsten[6], 2);
}

TEST(FullRoute, BackOnTheFirstItemClearsNothingAndStartsAgain) {
  // Only HV01 is left for the full route, so Back has no earlier item to clear.
  FixtureTree tree(Padded(Chain(ItemCodes(2, 19), "")));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  run.user.Choose(kDynamisch).ChooseEach(2, 18).Back().Choose(1);
  run.DoeHonos(SuperCluster_X);
  // HV01 is asked again after Back and answered 1, while HV02 to HV19 keep their dynamic 2.
  EXPECT_EQ(AskedAfter(run, 1 + 18), (Codes{"HV01", "HV01"}));
  const TResultaatHonos record = run.Confirm().record;
  EXPECT_EQ(record.Ernsten[1], 1);
  for (int i = 2; i <= 19; ++i) EXPECT_EQ(record.Ernsten[i], 2) << i;
}

TEST(FullRoute, BackDuringThePauseAfterAPickKeepsThePickAndGoesBack) {
  Session run;
  // HV06 is picked 3 and Back is pressed in the pause that follows. HV05 is then asked again and
  // answered 2, and HV07 to HV19 get 0.
  run.user.Choose(kVolledig).ChooseEach(1, 5).ChooseThenBackInPause(3).Choose(2).ChooseEach(0, 13);
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(AskedAfter(run, 1), Join(Join(ItemCodes(1, 6), {"HV05"}), ItemCodes(7, 19)));
  const TResultaatHonos record = run.Confirm().record;
  // The pick for HV06 survives the Back: HV05 holds 2 and HV06 holds 3.
  EXPECT_EQ(record.Ernsten[5], 2);
  EXPECT_EQ(record.Ernsten[6], 3);
}

TEST(FullRoute, CloseWhileAnItemWaitsStillScoresAndEndsTheRoute) {
  Session run;
  // Three items are answered 1, then Close is pressed while HV04 waits.
  run.user.Choose(kVolledig).ChooseEach(1, 3).Close();
  run.DoeHonos(SuperCluster_Z);
  EXPECT_EQ(AskedAfter(run, 1), ItemCodes(1, 4));
  const TResultaatHonos record = run.Confirm().record;
  PerItem given;
  // Unanswered items are -1 in the record, and only HV01 to HV03 hold 1.
  given.Fill(-1);
  for (int i = 1; i <= 3; ++i) given[i] = 1;
  EXPECT_EQ(record.Ernsten, given);
  // The suggestion comes from scoring the three answers given.
  EXPECT_EQ(record.Gesuggereerd_Zorgvraagtype,
            GeefHoogsteZorgvraagtype(BerekenScoresVolledigTraject(SuperCluster_Z, given).Zorgvraagtype_percentage));
  EXPECT_FALSE(run.question_panel.visible);
  EXPECT_FALSE(run.PaintsResult()) << "closing";
}

TEST(FullRoute, NothingIsAskedWhenEveryItemHasAnAnswer) {
  FixtureTree tree(Padded(Chain(ItemCodes(1, 19), "")));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  // The dynamic route answers all 19 items before failing, leaving the full route nothing to ask.
  run.user.Choose(kDynamisch).ChooseEach(1, 19);
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(run.app.messages, Codes{kFailedMessage});
  EXPECT_EQ(run.group.waits, 20) << "the route question and the 19 items of the tree";
  EXPECT_EQ(run.app.sleeps.size(), 2u * 20) << "a poll and a pause each, none after";
  EXPECT_FALSE(run.question_panel.visible);
  // Scoring still runs, giving the same ZT02 share as the worked example with every X item at 1.
  EXPECT_EQ(ListedPercentages(run.list).at("ZT02"), "52,38%") << "scored";
  EXPECT_FALSE(run.Confirm().dynamic);
  EXPECT_TRUE(run.PaintsResult());
}

TEST(FullRoute, TheBackButtonIsShownAndEnabledFromTheSecondItem) {
  {
    Session run;
    // The route question hides Back and the first item shows it again. Back stays disabled until
    // an earlier item exists.
    run.user.Choose(kVolledig).Close();
    run.DoeHonos(SuperCluster_X);
    EXPECT_TRUE(run.back.visible) << "after the route question hid it";
    EXPECT_FALSE(run.back.enabled) << "closed on item 1";
  }
  Session run;
  run.user.Choose(kVolledig).Choose(0).Close();
  run.DoeHonos(SuperCluster_X);
  EXPECT_TRUE(run.back.enabled) << "closed on item 2";
}

}  // namespace
