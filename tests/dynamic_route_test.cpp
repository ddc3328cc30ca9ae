// The dynamic route through the questionnaire, on trees made up for each test.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "fixture_trees.h"
#include "questionnaire_session.h"

namespace {

// A questionnaire on `tree` in which the user takes the dynamic route; the
// walk's questions follow the route question.
struct Walk {
  explicit Walk(const Tree& rows) : tree(Padded(rows)) {
    run.app.draws = {50};
    run.user.Choose(kDynamisch);
  }
  void Run() { run.DoeHonos(SuperCluster_Z); }
  // The items asked after the route question.
  Codes Asked() const {
    Codes asked = run.Asked();
    asked.erase(asked.begin());
    return asked;
  }

  FixtureTree tree;
  Session run{tree.ForEverySupercluster()};
};

// Notes what the user sees whenever a new item question starts to wait: the
// state of the Back button, and the answer to HV04 that a confirmation would
// record then.
class DynamicRouteTest : public ::testing::Test {
 protected:
  DynamicRouteTest() : DynamicRouteTest(SmallTree()) {}
  explicit DynamicRouteTest(const Tree& tree) : walk(tree) {
    Session& run = walk.run;
    run.app.on_process = [this, &run, act = run.app.on_process] {
      const FakeRadioGroup& group = run.group;
      if (group.visible && group.enabled && group.item_index == -1 && group.waits != seen_waits) {
        seen_waits = group.waits;
        if (group.caption != kRouteQuestion) {
          back_enabled.push_back(run.back.enabled);
          hv04_when_asked.push_back(run.Confirm().record.Ernsten[4]);
        }
      }
      act();
    };
  }

  Walk walk;
  ScriptedUser& user = walk.run.user;
  int seen_waits = 0;
  std::vector<bool> back_enabled;
  std::vector<int> hv04_when_asked;
};

TEST_F(DynamicRouteTest, BackAtTheSecondQuestionAsksTheRootAgain) {
  user.Choose(2).Back().Choose(2).Choose(0);
  walk.Run();
  EXPECT_EQ(walk.Asked(), (Codes{"HV04", "HV02", "HV04", "HV02"}));
  EXPECT_EQ(back_enabled, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(hv04_when_asked, (std::vector<int>{-1, 2, -1, 2})) << "the Back clears the root's answer";
  const Session::Confirmation confirmation = walk.run.Confirm();
  EXPECT_TRUE(confirmation.dynamic);
  EXPECT_EQ(confirmation.record.Gesuggereerd_Zorgvraagtype, "ZT21");
  EXPECT_EQ(confirmation.record.Ernsten[4], 2);
  EXPECT_EQ(confirmation.record.Ernsten[2], 0);
  EXPECT_TRUE(walk.run.back.visible);
}

TEST_F(DynamicRouteTest, BackAtTheRootStaysThere) {
  user.Back().Choose(1);
  walk.Run();
  EXPECT_EQ(walk.Asked(), (Codes{"HV04", "HV04"}));
  EXPECT_EQ(back_enabled, (std::vector<bool>{false, false}));
  EXPECT_EQ(walk.run.Confirm().record.Gesuggereerd_Zorgvraagtype, "ZT18");
}

Tree RootWithoutSeverityZero() {
  Tree tree;
  AddQuestion(tree, "0", "HV04", {"", "1.2", "1.2", "1.2", "1.2"});
  AddQuestion(tree, "1.2", "HV02", {"2.1", "2.1", "2.1", "2.1", "2.1"});
  tree.push_back(Row("2.1", "ZT19"));
  return tree;
}

class BackToANodeWithoutASeverityZeroRow : public DynamicRouteTest {
 protected:
  BackToANodeWithoutASeverityZeroRow() : DynamicRouteTest(RootWithoutSeverityZero()) {}
};

TEST_F(BackToANodeWithoutASeverityZeroRow, ClearsTheItemAskedThere) {
  user.Choose(3).Back().Choose(1).Choose(0);
  walk.Run();
  EXPECT_EQ(hv04_when_asked, (std::vector<int>{-1, 3, -1, 1}));
  EXPECT_EQ(walk.run.Confirm().record.Gesuggereerd_Zorgvraagtype, "ZT19");
}

TEST(DynamicRoute, CloseAtAQuestionEndsWithoutResultAndKeepsTheAnswersGiven) {
  struct Case {
    std::vector<int> choices;
    Codes asked;
  };
  for (const Case& c : {Case{{}, {"HV04"}}, Case{{2}, {"HV04", "HV02"}}}) {
    Walk walk(SmallTree());
    for (int choice : c.choices) walk.run.user.Choose(choice);
    walk.run.user.Close();
    walk.Run();
    EXPECT_EQ(walk.Asked(), c.asked);
    EXPECT_TRUE(walk.run.app.messages.empty());
    EXPECT_EQ(walk.run.list.clears, 0) << "no result list";
    const Session::Confirmation confirmation = walk.run.Confirm();
    EXPECT_TRUE(confirmation.dynamic);
    EXPECT_EQ(confirmation.record.Gesuggereerd_Zorgvraagtype, "");
    PerItem given;
    given.Fill(-1);
    if (!c.choices.empty()) given[4] = c.choices.front();
    EXPECT_EQ(confirmation.record.Ernsten, given);
  }
}

TEST(DynamicRoute, CloseWhileAChoiceIsShownKeepsWhereThatChoiceLed) {
  struct Case {
    int choice;
    std::string result;  // FAILED: the fallback message, and the full route asks nothing
  };
  for (const Case& c : {Case{0, "FAILED"}, Case{1, "ZT18"}, Case{2, ""}}) {
    Walk walk(SmallTree());
    walk.run.user.ChooseThenCloseInPause(c.choice);
    walk.Run();
    const Session::Confirmation confirmation = walk.run.Confirm();
    if (c.result == "FAILED") {
      EXPECT_EQ(walk.run.app.messages, Codes{kFailedMessage});
      EXPECT_FALSE(confirmation.dynamic);
    } else {
      EXPECT_TRUE(walk.run.app.messages.empty()) << c.choice;
      EXPECT_TRUE(confirmation.dynamic) << c.choice;
      EXPECT_EQ(confirmation.record.Gesuggereerd_Zorgvraagtype, c.result) << c.choice;
    }
    EXPECT_EQ(confirmation.record.Ernsten[4], c.choice);
    EXPECT_EQ(walk.Asked(), Codes{"HV04"}) << c.choice;
    // The route question and HV04; after FAILED the full route's first item
    // is shown once and ends at once.
    EXPECT_EQ(walk.run.group.waits, c.result == "FAILED" ? 3 : 2) << c.choice;
  }
}

// Trees that break the rules of a well-formed tree: wherever the walk cannot
// go on it ends as at a leaf without a suggestion, keeping the answers given,
// and the full route follows (here closed at its first question).
TEST(DynamicRoute, AMalformedTreeEndsTheWalkWithoutSuggestion) {
  struct Case {
    const char* name;
    Tree tree;
    std::vector<int> choices;
    std::string result;
    Codes asked;
  };
  auto tree_with_root = [](const std::string& item, const std::array<std::string, 5>& targets) {
    Tree tree;
    AddQuestion(tree, "0", item, targets);
    tree.push_back(Row("1.1", "ZT18"));
    return tree;
  };
  const Codes hv04{"HV04"};
  const std::vector<Case> cases = {
      {"empty tree", {}, {}, "FAILED", {}},
      {"root is a leaf", {Row("0", "ZT18")}, {}, "FAILED", {}},
      {"chosen severity has no edge row", tree_with_root("HV04", {"1.1", "1.1", "1.1", "", "1.1"}), {3}, "FAILED",
       hv04},
      {"a node without a severity-0 row asks its item", tree_with_root("HV04", {"", "1.1", "1.1", "1.1", "1.1"}),
       {2}, "ZT18", hv04},
      {"and ends at the missing severity", tree_with_root("HV04", {"", "1.1", "1.1", "1.1", "1.1"}), {0}, "FAILED",
       hv04},
      {"next node that no row has", tree_with_root("HV04", {"1.1", "9.9", "1.1", "1.1", "1.1"}), {1}, "FAILED",
       hv04},
      {"item beyond HV19", tree_with_root("HV20", {"1.1", "1.1", "1.1", "1.1", "1.1"}), {}, "FAILED", {}},
      {"code ending in an item number", tree_with_root("XY04", {"1.1", "1.1", "1.1", "1.1", "1.1"}), {}, "FAILED",
       {}},
      {"edge rows naming nothing", tree_with_root("", {"1.1", "1.1", "1.1", "1.1", "1.1"}), {}, "FAILED", {}},
      {"a cycle ends where it comes back to an item on the path", tree_with_root("HV04", {"0", "0", "0", "0", "0"}),
       {1}, "FAILED", hv04},
  };
  for (const Case& c : cases) {
    Walk walk(c.tree);
    for (int choice : c.choices) walk.run.user.Choose(choice);
    const bool failed = c.result == "FAILED";
    if (failed) walk.run.user.Close();
    walk.Run();
    Codes asked = c.asked;
    if (failed) asked.push_back("HV01");  // the full route's first question
    EXPECT_EQ(walk.Asked(), asked) << c.name;
    EXPECT_EQ(walk.run.app.messages, failed ? Codes{kFailedMessage} : Codes{}) << c.name;
    const Session::Confirmation confirmation = walk.run.Confirm();
    EXPECT_EQ(confirmation.dynamic, !failed) << c.name;
    if (!failed) {
      EXPECT_EQ(confirmation.record.Gesuggereerd_Zorgvraagtype, c.result) << c.name;
    }
    EXPECT_EQ(confirmation.record.Ernsten[4], c.choices.empty() ? -1 : c.choices.back()) << c.name;
    EXPECT_TRUE(walk.run.user.done()) << c.name;
  }
}

// A path never asks an item twice. A tree whose path comes back to an item
// (through an edge to an earlier node, or at a second node asking it) ends
// the walk there, before asking it again: a Back or a Close at that second
// question would wipe the answer that the path stands on. The full route
// then follows with the answers of the path (here closed at its first
// question).
TEST(DynamicRoute, AnItemAskedAgainOnThePathEndsTheWalkAndKeepsItsAnswer) {
  struct Case {
    const char* name;
    Tree tree;
    std::vector<int> choices;
  };
  Tree back_to_the_root;
  AddQuestion(back_to_the_root, "0", "HV04", {"1.3", "1.3", "1.3", "1.3", "1.3"});
  AddQuestion(back_to_the_root, "1.3", "HV02", {"0", "0", "0", "0", "0"});
  Tree asked_twice;
  AddQuestion(asked_twice, "0", "HV04", {"1.1", "1.1", "1.1", "1.1", "1.1"});
  AddQuestion(asked_twice, "1.1", "HV02", {"1.2", "1.2", "1.2", "1.2", "1.2"});
  AddQuestion(asked_twice, "1.2", "HV04", {"2.1", "2.1", "2.1", "2.1", "2.1"});
  asked_twice.push_back(Row("2.1", "ZT19"));
  for (const Case& c : {Case{"an edge back to the root", back_to_the_root, {2, 4}},
                        Case{"a second node asking the item", asked_twice, {1, 3}}}) {
    Walk walk(c.tree);
    for (int choice : c.choices) walk.run.user.Choose(choice);
    walk.run.user.Close();
    walk.Run();
    EXPECT_EQ(walk.Asked(), (Codes{"HV04", "HV02", "HV01"})) << c.name;
    EXPECT_EQ(walk.run.app.messages, Codes{kFailedMessage}) << c.name;
    const TResultaatHonos record = walk.run.Confirm().record;
    EXPECT_EQ(record.Ernsten[4], c.choices[0]) << c.name;
    EXPECT_EQ(record.Ernsten[2], c.choices[1]) << c.name;
  }
}

}  // namespace
