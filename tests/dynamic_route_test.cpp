#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "honos_plus_test_peer.h"
#include "scripted_application.h"
#include "scripted_user.h"

namespace {

using Tree = std::vector<TDynamische>;

TDynamische Row(const std::string& id, const std::string& content, const std::string& ernst = "",
                const std::string& uit = "") {
  return {"20210101", "", id, content, ernst, uit, 1};
}

// Appends a question node asking `item`: severity i leads to targets[i]; an
// empty target leaves that severity without an edge row.
void AddQuestion(Tree& tree, const std::string& id, const std::string& item, const std::array<std::string, 5>& targets) {
  for (int i = 0; i <= 4; ++i) {
    if (!targets[i].empty()) tree.push_back(Row(id, item, std::to_string(i), targets[i]));
  }
}

// The root asks HV04: 0 ends without a suggestion, 1 gives ZT18, 2 goes on to
// HV02 ("1.3"), whose severity 0 gives ZT21.
Tree SmallTree() {
  Tree tree;
  AddQuestion(tree, "0", "HV04", {"1.1", "1.2", "1.3", "1.4", "1.5"});
  tree.push_back(Row("1.1", ""));
  tree.push_back(Row("1.2", "ZT18"));
  AddQuestion(tree, "1.3", "HV02", {"2.1", "2.2", "2.3", "2.4", "2.5"});
  tree.push_back(Row("1.4", "ZT19"));
  tree.push_back(Row("1.5", "ZT20"));
  tree.push_back(Row("2.1", "ZT21"));
  for (const char* id : {"2.2", "2.3", "2.4", "2.5"}) tree.push_back(Row(id, ""));
  return tree;
}

// The item codes in captions such as "(HV04) Cognitieve problemen".
std::vector<std::string> Codes(const std::vector<std::string>& captions) {
  std::vector<std::string> codes;
  for (const std::string& caption : captions) codes.push_back(caption.substr(1, caption.find(')') - 1));
  return codes;
}

// A fresh engine and user per case, for tables of cases that each need one.
struct FreshWalk {
  explicit FreshWalk(Tree tree) {
    peer.AntwoordenWissen();
    peer.dynamische_items() = std::move(tree);
  }
  ScriptedApplication app;
  FakeRadioGroup group;
  THonosPlus engine;
  THonosPlusTestPeer peer{engine};
  ScriptedUser user{app, group, engine};
};

class DynamicRouteTest : public ::testing::Test {
 protected:
  DynamicRouteTest() {
    peer.AntwoordenWissen();
    peer.dynamische_items() = SmallTree();
    // Notes what the user sees whenever a new question starts to wait.
    app.on_process = [this, act = app.on_process] {
      if (group.visible && group.enabled && group.item_index == -1 && group.waits != seen_waits) {
        seen_waits = group.waits;
        back_enabled.push_back(back.enabled);
        hv04_when_asked.push_back(peer.GeefAntwoordErnst(4));
      }
      act();
    };
  }

  void Walk() { peer.DoeHonosDynamisch(group, panel, back); }
  std::vector<std::string> Asked() const { return Codes(user.asked()); }

  ScriptedApplication app;
  FakeRadioGroup group;
  FakePanel panel;
  FakeButton back;
  THonosPlus engine;
  THonosPlusTestPeer peer{engine};
  ScriptedUser user{app, group, engine};
  int seen_waits = 0;
  std::vector<bool> back_enabled;
  std::vector<int> hv04_when_asked;
};

// The walk indexes the tree while it runs; the lookups must then find the
// same rows as a scan from the first row.
class DynamicLookupTest : public DynamicRouteTest, public ::testing::WithParamInterface<bool> {
 protected:
  void Index() {
    if (GetParam()) peer.tree_index().emplace(peer.dynamische_items());
  }
};

TEST_P(DynamicLookupTest, LookupsTakeTheFirstMatchAndCompareSeverityAsText) {
  Tree& tree = peer.dynamische_items();
  tree.push_back(Row("1.3", "HV09", "4", "later"));  // a second row for ("1.3", 4)
  tree.push_back(Row("7.1", "HV01", "02", "x"));
  tree.push_back(Row("7.1", "HV01", " 2", "x"));
  Index();
  TDynamische gevonden = peer.GeefDynamische("1.3", 4);
  EXPECT_EQ(gevonden.node_inhoud, "HV02");
  EXPECT_EQ(gevonden.node_id_uit, "2.5");
  EXPECT_EQ(gevonden.Ingangsdatum, "20210101");
  EXPECT_EQ(peer.GeefDynamische("7.1", 2).node_id, "") << "\"02\" and \" 2\" are not severity 2";
  EXPECT_EQ(peer.GeefDynamische("1.2", 0).node_id, "") << "a leaf row matches no severity";
  EXPECT_EQ(peer.GeefDynamische("9.9", 0).node_id, "");
}

TEST_P(DynamicLookupTest, LeafTestLooksAtTheFirstRowOfTheNode) {
  Tree& tree = peer.dynamische_items();
  tree.push_back(Row("3.1", "zt19"));
  tree.push_back(Row("3.2", "Z"));
  tree.push_back(Row("3.3", "HV05"));
  tree.push_back(Row("1.2", "ZT11"));  // a later row of a node is never examined
  Index();
  const std::map<std::string, std::string> cases = {
      {"0", ""},          {"1.3", ""},       {"9.9", ""},       {"1.2", "ZT18"},  {"1.1", "FAILED"},
      {"3.1", "FAILED"},  {"3.2", "FAILED"}, {"3.3", "FAILED"}, {"2.1", "ZT21"},
  };
  for (const auto& [node, result] : cases) {
    EXPECT_EQ(peer.GeefZorgvraagtyperingResultaat(node), result) << node;
  }
}

INSTANTIATE_TEST_SUITE_P(ScanAndIndex, DynamicLookupTest, ::testing::Bool());

TEST_F(DynamicRouteTest, BackAtTheSecondQuestionAsksTheRootAgain) {
  user.Choose(2).Back().Choose(2).Choose(0);
  Walk();
  EXPECT_EQ(Asked(), (std::vector<std::string>{"HV04", "HV02", "HV04", "HV02"}));
  EXPECT_EQ(back_enabled, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(hv04_when_asked, (std::vector<int>{-1, 2, -1, 2})) << "the Back clears the root's answer";
  EXPECT_FALSE(peer.back_request());
  EXPECT_EQ(peer.voorgesteld(), "ZT21");
  EXPECT_EQ(peer.GeefAntwoordErnst(4), 2);
  EXPECT_EQ(peer.GeefAntwoordErnst(2), 0);
  EXPECT_TRUE(back.visible);
  EXPECT_FALSE(peer.tree_index()) << "the index of the walk must not outlive it";
}

TEST_F(DynamicRouteTest, BackAtTheRootStaysThere) {
  user.Back().Choose(1);
  Walk();
  EXPECT_EQ(Asked(), (std::vector<std::string>{"HV04", "HV04"}));
  EXPECT_EQ(back_enabled, (std::vector<bool>{false, false}));
  EXPECT_FALSE(peer.back_request());
  EXPECT_EQ(peer.voorgesteld(), "ZT18");
}

TEST_F(DynamicRouteTest, BackToANodeWithoutASeverityZeroRowClearsTheItemAskedThere) {
  Tree tree;
  AddQuestion(tree, "0", "HV04", {"", "1.2", "1.2", "1.2", "1.2"});
  AddQuestion(tree, "1.2", "HV02", {"2.1", "2.1", "2.1", "2.1", "2.1"});
  tree.push_back(Row("2.1", "ZT19"));
  peer.dynamische_items() = tree;
  user.Choose(3).Back().Choose(1).Choose(0);
  Walk();
  EXPECT_EQ(hv04_when_asked, (std::vector<int>{-1, 3, -1, 1}));
  EXPECT_EQ(peer.voorgesteld(), "ZT19");
}

TEST_F(DynamicRouteTest, CloseAtTheFirstQuestionEndsWithoutResult) {
  peer.answers()[7] = 3;
  user.Close();
  Walk();
  EXPECT_EQ(Asked(), std::vector<std::string>{"HV04"});
  EXPECT_EQ(peer.voorgesteld(), "");
  EXPECT_TRUE(peer.dynamische_route());
  EXPECT_TRUE(peer.route_doorlopen());
  EXPECT_EQ(peer.GeefAntwoordErnst(4), -1);
  EXPECT_EQ(peer.GeefAntwoordErnst(7), 3);
}

TEST_F(DynamicRouteTest, CloseRequestedBeforeTheWalkAsksNothing) {
  peer.voorgesteld() = "ZT05";
  back.visible = false;
  engine.Afsluiten();
  Walk();
  EXPECT_EQ(group.waits, 0);
  EXPECT_EQ(peer.voorgesteld(), "");
  EXPECT_TRUE(peer.dynamische_route());
  EXPECT_TRUE(peer.route_doorlopen());
  EXPECT_TRUE(back.visible);
}

TEST_F(DynamicRouteTest, CloseWhileAChoiceIsShownKeepsWhereThatChoiceLed) {
  struct Case {
    int choice;
    std::string result;
  };
  for (const Case& c : {Case{0, "FAILED"}, Case{1, "ZT18"}, Case{2, ""}}) {
    FreshWalk walk(SmallTree());
    auto& [app, group, engine, peer, user] = walk;
    user.ChooseThenCloseInPause(c.choice);
    peer.DoeHonosDynamisch(group, panel, back);
    EXPECT_EQ(peer.voorgesteld(), c.result) << c.choice;
    EXPECT_EQ(peer.GeefAntwoordErnst(4), c.choice);
    EXPECT_EQ(group.waits, 1);
  }
}

// Trees that break the rules of a well-formed tree: wherever the walk cannot
// go on it ends as at a leaf without a suggestion, keeping the answers given.
TEST_F(DynamicRouteTest, AMalformedTreeEndsTheWalkWithoutSuggestion) {
  struct Case {
    const char* name;
    Tree tree;
    std::vector<int> choices;
    std::string result;
    std::vector<std::string> asked;
  };
  auto tree_with_root = [](const std::string& item, const std::array<std::string, 5>& targets) {
    Tree tree;
    AddQuestion(tree, "0", item, targets);
    tree.push_back(Row("1.1", "ZT18"));
    return tree;
  };
  const std::vector<std::string> hv04{"HV04"};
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
      {"a cycle ends after as many answers as there are items", tree_with_root("HV04", {"0", "0", "0", "0", "0"}),
       std::vector<int>(19, 1), "FAILED", std::vector<std::string>(19, "HV04")},
  };
  for (const Case& c : cases) {
    FreshWalk walk(c.tree);
    auto& [app, group, engine, peer, user] = walk;
    for (int choice : c.choices) user.Choose(choice);
    peer.DoeHonosDynamisch(group, panel, back);
    EXPECT_EQ(peer.voorgesteld(), c.result) << c.name;
    EXPECT_EQ(Codes(user.asked()), c.asked) << c.name;
    EXPECT_EQ(peer.GeefAntwoordErnst(4), c.choices.empty() ? -1 : c.choices.back()) << c.name;
    EXPECT_TRUE(user.done()) << c.name;
    EXPECT_FALSE(peer.close_request()) << c.name;
  }
}

}  // namespace
