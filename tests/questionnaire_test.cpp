/*
 * Runs whole questionnaires on the built-in trees through a Session, whose scripted user answers
 * each question from a prepared list and whose application returns scripted random draws. Each
 * test first scripts answers and draws, then calls DoeHonos, and checks what was asked and in
 * which order, the messages shown, the sample flag, the result list and the record a confirmation
 * writes. When a tree leaf gives no type or a tree fails to load, the run goes on with the full
 * route, which then asks only the items not yet answered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "engine/tree_loading.h"
#include "fixture_trees.h"
#include "questionnaire_session.h"
#include "tables/codes.h"

// These tests run on the built-in trees.

namespace {

// The item codes, in number order, that are not in `answered`.
Codes Others(const std::set<std::string>& answered) {
  Codes codes;
  // Goes through HV01 to HV19 in number order, the order in which the full route asks, so the
  // result can be compared directly with Asked().
  for (int i = 1; i <= 19; ++i) {
    if (!answered.contains(BuildCode("HV", i))) codes.push_back(BuildCode("HV", i));
  }
  return codes;
}

// The five passes through tree Z: HV04 = 2, HV02 = 4, Back at HV17, HV02 = 4
// again, then HV17 = `last`; 0 for each of `then` further questions.
void WorkedExampleZ(Session& run, int last, int then = 0) {
  // A draw of 50 leaves the sample flag clear, as the worked example expects.
  run.app.draws = {50};
  // Back at HV17 re-asks HV02, so HV02 and HV17 each appear twice in what is asked; ChooseEach
  // then answers 0 to `then` more questions.
  run.user.Choose(kDynamisch).Choose(2).Choose(4).Back().Choose(4).Choose(last).ChooseEach(0, then);
  run.DoeHonos(SuperCluster_Z);
}

const Codes kWorkedExampleQuestions{kRouteQuestion, "HV04", "HV02", "HV17", "HV02", "HV17"};

TEST(QuestionnaireTest, WorkedRouteThroughTreeZEndsInZT19) {
  Session run;
  WorkedExampleZ(run, 0);
  EXPECT_EQ(run.Asked(), kWorkedExampleQuestions);
  EXPECT_TRUE(run.app.messages.empty());
  EXPECT_EQ(run.list.Count(), 4);
  EXPECT_EQ(run.Selected(), "ZT19");
  EXPECT_FALSE(run.sample);
  EXPECT_TRUE(run.PaintsResult()) << "the route counts as completed";
  const Session::Confirmation confirmation = run.Confirm();
  EXPECT_TRUE(confirmation.dynamic);
  EXPECT_EQ(confirmation.record.Gesuggereerd_Zorgvraagtype, "ZT19");
  for (int i = 1; i <= 19; ++i) {
    const std::map<int, int> given{{2, 4}, {4, 2}, {17, 0}};
    // Items never asked keep -1 in the record; only HV02, HV04 and HV17 carry answers.
    EXPECT_EQ(confirmation.record.Ernsten[i], given.contains(i) ? given.at(i) : -1) << "HV" << i;
  }
}

TEST(QuestionnaireTest, WorkedRouteEndingWithoutSuggestionAsksOnlyTheOther16Items) {
  Session run;
  // HV17 = 1 leads to a leaf without suggestion; 19 items minus the 3 answered leaves 16 for the
  // full route.
  WorkedExampleZ(run, 1, 16);
  EXPECT_EQ(run.Asked(), Join(kWorkedExampleQuestions, Others({"HV02", "HV04", "HV17"})));
  EXPECT_EQ(run.app.messages, Codes{kFailedMessage});
  const Session::Confirmation confirmation = run.Confirm();
  EXPECT_EQ(confirmation.record.Ernsten[17], 1) << "answers of the dynamic route are kept";
  EXPECT_EQ(confirmation.record.Ernsten[2], 4);
  EXPECT_FALSE(confirmation.dynamic);
  // The record holds the full route's suggestion, not the marker of the failed tree.
  EXPECT_NE(confirmation.record.Gesuggereerd_Zorgvraagtype, "FAILED");
  EXPECT_EQ(run.Selected(), confirmation.record.Gesuggereerd_Zorgvraagtype);
  EXPECT_TRUE(run.user.done());
}

TEST(QuestionnaireTest, ShortestRoutes) {
  struct Case {
    TSuperCluster sc;
    int root;
    std::string result;  // empty: the full route's suggestion after "FAILED"
    Codes asked;
  };
  const std::vector<Case> cases = {
      {SuperCluster_Y, 0, "ZT11", {kRouteQuestion, "HV06"}},
      {SuperCluster_Z, 1, "ZT18", {kRouteQuestion, "HV04"}},
      {SuperCluster_Z, 0, "", Join({kRouteQuestion, "HV04"}, Others({"HV04"}))},
  };
  for (const Case& c : cases) {
    Session run;
    run.app.draws = {50};
    run.user.Choose(kDynamisch).Choose(c.root);
    // The failing case answers 0 to each of the 18 items other than HV04.
    if (c.result.empty()) run.user.ChooseEach(0, 18);
    run.DoeHonos(c.sc);
    EXPECT_EQ(run.Asked(), c.asked) << c.sc << "/" << c.root;
    const Session::Confirmation confirmation = run.Confirm();
    if (c.result.empty()) {
      EXPECT_EQ(run.app.messages, Codes{kFailedMessage});
      EXPECT_FALSE(confirmation.dynamic);
    } else {
      EXPECT_EQ(confirmation.record.Gesuggereerd_Zorgvraagtype, c.result);
      EXPECT_TRUE(run.app.messages.empty());
      EXPECT_TRUE(confirmation.dynamic);
    }
    EXPECT_EQ(run.Selected(), confirmation.record.Gesuggereerd_Zorgvraagtype);
    EXPECT_TRUE(run.user.done());
  }
}

TEST(QuestionnaireTest, RouteQuestionAsksWithTheBackButtonHiddenAndASmallGroup) {
  Session run;
  Codes route_answers;
  bool back_visible = true;
  // Captures the hook that is already set and calls it after recording, so whatever it did still
  // happens on each pass.
  run.app.on_process = [&run, &route_answers, &back_visible, act = run.app.on_process] {
    if (run.group.caption == kRouteQuestion) {
      route_answers = run.group.items;
      back_visible = run.back.visible;
    }
    act();
  };
  run.app.draws = {50};
  run.user.Choose(kDynamisch).Choose(0);
  run.DoeHonos(SuperCluster_Y);
  EXPECT_EQ(route_answers, (Codes{"Volledig", "Dynamisch"}));
  EXPECT_FALSE(back_visible);
  // A run with the route question sets two heights, 80 then 326; a run without it sets none, as
  // the load failure test shows.
  EXPECT_EQ(run.group.heights, (std::vector<int>{80, 326}));
}

TEST(QuestionnaireTest, OnlyTheDynamicRouteDrawsTheSample) {
  struct Case {
    int route;
    bool before;
    std::deque<int> draws;
    bool after;
    int drawn;
  };
  const std::vector<Case> cases = {
      {kVolledig, false, {}, false, 0}, {kDynamisch, false, {0}, true, 1},   {kDynamisch, false, {4}, true, 1},
      {kDynamisch, false, {5}, false, 1}, {kDynamisch, false, {99}, false, 1}, {kDynamisch, true, {}, true, 0},
  };
  for (const Case& c : cases) {
    Session run;
    run.sample = c.before;
    run.app.draws = c.draws;
    run.user.Choose(c.route);
    // The full route needs an answer for each of the 19 items.
    if (c.route == kVolledig) run.user.ChooseEach(0, 19);
    else run.user.Choose(0);  // HV06 = 0 ends in ZT11
    run.DoeHonos(SuperCluster_Y);
    EXPECT_EQ(run.sample, c.after) << c.route << " " << c.before;
    EXPECT_EQ(run.app.draws_taken, c.drawn) << c.route << " " << c.before;
    EXPECT_TRUE(run.user.done());
  }
}

TEST(QuestionnaireTest, ATreeThatFailsToLoadTakesTheFullRouteWithoutSample) {
  const FixtureTree no_tree(Tree{});
  // Tree Z is replaced by an empty fixture and its file path points nowhere, so the dynamic route
  // cannot load.
  Session run({&Dynamische_X_Items, &Dynamische_Y_Items, &no_tree.Table()});
  run.engine.SetBestandsnaam_Dynamisch_Z("/nonexistent/Dynamisch_Z.csv");
  // No route question comes, so the script holds only the 19 item answers.
  run.user.ChooseEach(1, 19);
  run.DoeHonos(SuperCluster_Z);
  EXPECT_EQ(run.app.messages, Codes{kLoadMessage});
  EXPECT_EQ(run.Asked(), Others({}));
  EXPECT_TRUE(run.group.heights.empty());
  // No draw is taken when the dynamic route is not available.
  EXPECT_EQ(run.app.draws_taken, 0);
  EXPECT_FALSE(run.sample);
  EXPECT_EQ(run.list.Count(), 4);
  const Session::Confirmation confirmation = run.Confirm();
  EXPECT_FALSE(confirmation.dynamic);
  EXPECT_EQ(run.Selected(), confirmation.record.Gesuggereerd_Zorgvraagtype);
}

// Once the window closes the run fills no result list, wherever the close came.
TEST(QuestionnaireTest, ClosingEndsTheRunWithoutResultList) {
  struct Case {
    const char* name;
    std::function<void(ScriptedUser&)> script;
    Codes messages;
    Codes asked;
  };
  const std::vector<Case> cases = {
      {"during the route question", [](ScriptedUser& u) { u.Close(); }, {}, {kRouteQuestion}},
      {"at the first item of the tree", [](ScriptedUser& u) { u.Choose(kDynamisch).Close(); }, {},
       {kRouteQuestion, "HV04"}},
      // The choice leads to a leaf without suggestion; the full route then asks nothing.
      {"while a choice ending the tree is shown",
       [](ScriptedUser& u) { u.Choose(kDynamisch).ChooseThenCloseInPause(0); }, {kFailedMessage},
       {kRouteQuestion, "HV04"}},
      {"in the full route", [](ScriptedUser& u) { u.Choose(kVolledig).Choose(2).Close(); }, {},
       {kRouteQuestion, "HV01", "HV02"}},
  };
  for (const Case& c : cases) {
    Session run;
    run.app.draws = {50};
    c.script(run.user);
    run.DoeHonos(SuperCluster_Z);
    EXPECT_EQ(run.Asked(), c.asked) << c.name;
    EXPECT_EQ(run.app.messages, c.messages) << c.name;
    // A clear count of 0 shows the result list was never filled.
    EXPECT_EQ(run.list.clears, 0) << c.name;
    EXPECT_EQ(run.group.heights, (std::vector<int>{80, 326})) << c.name;
  }
}

TEST(QuestionnaireTest, ClosingDuringTheRouteQuestionStillDraws) {
  Session run;
  // Draw 3 sets the sample flag even though the user closes at the route question.
  run.app.draws = {3};
  run.user.Close();
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(run.app.draws_taken, 1);
  EXPECT_TRUE(run.sample);
  EXPECT_EQ(run.Asked(), Codes{kRouteQuestion}) << "no route ran";
}

TEST(QuestionnaireTest, EachFourEdgeNodeEndsWithoutSuggestionAtItsMissingSeverity) {
  struct Case {
    TSuperCluster sc;
    std::string node;
    std::string item;
    int missing;
  };
  const std::vector<Case> cases = {
      {SuperCluster_X, "13.3466", "HV14", 0}, {SuperCluster_X, "13.3511", "HV15", 0},
      {SuperCluster_Z, "13.107", "HV08", 0},  {SuperCluster_Z, "13.118", "HV14", 0},
      {SuperCluster_Z, "13.121", "HV13", 0},  {SuperCluster_Z, "13.139", "HV15", 0},
      {SuperCluster_Z, "13.151", "HV10", 3},  {SuperCluster_Z, "13.161", "HV15", 0},
      {SuperCluster_Z, "13.168", "HV15", 0},
  };
  // Each node's parent and the severity that leads there, per loaded tree.
  std::map<TSuperCluster, std::map<std::string, TDynamische>> parents;
  for (TSuperCluster sc : {SuperCluster_X, SuperCluster_Z}) {
    TreeLoader loader(BuiltInTrees());
    // Loads the tree directly to read its rows; only rows that carry a severity are kept, keyed by
    // the node they lead to.
    ASSERT_TRUE(loader.VulDynamischeItems(sc));
    for (const TDynamische& row : loader.Rows()) {
      if (!row.ernst.empty()) parents[sc][row.node_id_uit] = row;
    }
  }
  for (const Case& c : cases) {
    Session run;
    run.app.draws = {50};
    run.user.Choose(kDynamisch);
    Codes path;
    std::map<std::string, int> answers{{c.item, c.missing}};
    // Walks up from the node until the id "0" is reached, putting each parent's item at the front
    // so the path runs root first, and records the severity that leads down.
    for (std::string node = c.node; node != "0";) {
      const TDynamische& parent = parents[c.sc].at(node);
      path.insert(path.begin(), parent.node_inhoud);
      answers[parent.node_inhoud] = std::stoi(parent.ernst);
      node = parent.node_id;
    }
    for (const std::string& item : path) run.user.Choose(answers[item]);
    // After the path the node's own item gets its missing severity, then 2 for each of the items
    // not in answers, which is 19 minus answers.size().
    run.user.Choose(c.missing).ChooseEach(2, 19 - static_cast<int>(answers.size()));
    run.DoeHonos(c.sc);

    std::set<std::string> answered;
    for (const auto& [item, ernst] : answers) answered.insert(item);
    // Expected order: route question, the path, the node's item, then the other items in number
    // order.
    EXPECT_EQ(run.Asked(), Join(Join(Join({kRouteQuestion}, path), {c.item}), Others(answered))) << c.node;
    EXPECT_EQ(run.app.messages, Codes{kFailedMessage}) << c.node;
    const Session::Confirmation confirmation = run.Confirm();
    for (const auto& [item, ernst] : answers) {
      // Every answer, from tree and full route alike, must be in the full route's record.
      EXPECT_EQ(GeefAntwoordErnst(confirmation.record.Ernsten, item), ernst) << c.node;
    }
    EXPECT_FALSE(confirmation.dynamic) << c.node;
    EXPECT_TRUE(run.user.done()) << c.node;
  }
}

TEST(QuestionnaireTest, SampleWithAClearFlagDoesNothing) {
  Session run;
  EXPECT_FALSE(run.OptioneelSteekproef());
  EXPECT_TRUE(run.app.messages.empty());
  EXPECT_EQ(run.result_panel.changes, 0);
  EXPECT_EQ(run.list.clears, 0);
  EXPECT_EQ(run.group.waits, 0);
}

TEST(QuestionnaireTest, SampledDynamicRunAsksTheItemsTheTreeDidNot) {
  Session run;
  run.SampledRunEndingInZT11();
  ASSERT_TRUE(run.sample);
  run.engine.Selecteer(run.list);
  // HV06 is already answered, so the full route asks the other 18 items, each answered 3.
  run.user.ChooseEach(3, 18);
  EXPECT_TRUE(run.OptioneelSteekproef());
  EXPECT_EQ(run.Asked(), Join({kRouteQuestion, "HV06"}, Others({"HV06"})));
  EXPECT_EQ(run.app.messages, Codes{kSampleMessage});
  EXPECT_EQ(run.engine.ResultaatDynamisch().Gesuggereerd_Zorgvraagtype, "ZT11");
  EXPECT_TRUE(run.result_panel.visible);
  EXPECT_EQ(run.result_panel.changes, 2);
  const Session::Confirmation confirmation = run.Confirm();
  EXPECT_FALSE(confirmation.dynamic);
  EXPECT_EQ(run.Selected(), confirmation.record.Gesuggereerd_Zorgvraagtype);
}

TEST(QuestionnaireTest, SampleAfterTheFallbackAsksNothingAndRebuildsTheSameList) {
  Session run;
  // Draw 2 sets the flag; HV04 = 0 fails in tree Z, so the full route answers the other 18 items
  // with 1.
  run.app.draws = {2};
  run.user.Choose(kDynamisch).Choose(0).ChooseEach(1, 18);
  run.DoeHonos(SuperCluster_Z);
  ASSERT_TRUE(run.sample);
  run.engine.Selecteer(run.list);
  const std::vector<std::string> texts = run.list.texts;
  const std::string selected = run.Selected();
  const int questions = run.group.waits;

  EXPECT_TRUE(run.OptioneelSteekproef());
  EXPECT_EQ(run.app.messages, (Codes{kFailedMessage, kSampleMessage}));
  // All 19 items are answered already, so the sample asks nothing and only rebuilds the list: a
  // second clear, the same texts and the same selection.
  EXPECT_EQ(run.group.waits, questions);
  EXPECT_EQ(run.list.texts, texts);
  EXPECT_EQ(run.Selected(), selected);
  EXPECT_EQ(run.list.clears, 2);
  EXPECT_TRUE(run.result_panel.visible);
}

}  // namespace
