// The dynamic route on an arbitrary, mostly malformed tree, with a user whose
// answers, Backs and Closes come from the input too. Input layout:
//   byte 0        the number of rows, modulo 48;
//   4 bytes a row node_id, node_inhoud, ernst and node_id_uit (scripted_input.h);
//   the rest      one scripted step per byte, after which the user closes.
// The tree is the run's built-in tree, padded with leaves that no edge
// reaches, and the user takes the dynamic route.
//
// Properties: whenever a question of the walk starts to wait, the items
// answered are exactly those asked on the current path, the nodes that a
// Back would return to; so too when the walk ends at a type. The walk ends
// after no more questions than the script has steps, with a type code,
// "FAILED" (the full route then follows) or nothing after a Close, and every
// answer stays a severity or -1. Reading outside the tree is left to the
// sanitizers and the checked standard containers; a test failure of the
// scripted user aborts.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fixture_trees.h"
#include "questionnaire_session.h"
#include "require.h"
#include "scripted_input.h"

namespace {

std::set<std::string> AnsweredItems(const PerItem& answers) {
  std::set<std::string> items;
  for (int item = 1; item <= 19; ++item) {
    Require(answers[item] >= -1 && answers[item] <= 4, "answers are severities or -1");
    if (answers[item] >= 0) items.insert(BuildCode("HV", item));
  }
  return items;
}

// The items asked on the walk's current path, followed from what the user
// did at each question: a choice that the walk went on from adds its item, a
// Back removes the last one. A Back that arrives while a choice is shown
// goes back from the question that choice led to, so the two cancel.
class Path {
 public:
  // The walk went on from `item` after `action`.
  void WentOnFrom(const std::string& item, const Action& action) {
    switch (action.kind) {
      case Action::kChoose:
      case Action::kChooseThenClose:
        items_.push_back(item);
        break;
      case Action::kBack:
      case Action::kChooseAndBack:
        if (!items_.empty()) items_.pop_back();
        break;
      case Action::kChooseThenBack:
      case Action::kClose:
        break;
    }
  }
  // The walk ended at a type after `action`, a choice, at `item`.
  void EndedAfter(const std::string& item, const Action& action) {
    Require(action.kind == Action::kChoose || action.kind == Action::kChooseThenBack ||
                action.kind == Action::kChooseThenClose,
            "only a choice leads to a type");
    items_.push_back(item);
  }
  std::set<std::string> Items() const { return {items_.begin(), items_.end()}; }

 private:
  std::vector<std::string> items_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const FixtureTree tree(Padded(ReadTree(input, 48)));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  run.user.Choose(kDynamisch);
  std::vector<Action> actions{{Action::kChoose, kDynamisch}};
  const std::vector<Action> script = ReadScript(input, run.user);
  actions.insert(actions.end(), script.begin(), script.end());

  // The questions seen so far (the route question first), and the item of the last.
  std::size_t seen = 0;
  int seen_waits = 0;
  std::string last_item;
  Path path;
  run.app.on_process = [&, act = run.app.on_process] {
    const FakeRadioGroup& group = run.group;
    const bool new_question = group.visible && group.enabled && group.item_index == -1 && group.waits != seen_waits;
    // The walk's questions are those after the route question and before the FAILED message.
    if (new_question && run.app.messages.empty()) {
      seen_waits = group.waits;
      if (seen >= 1) {
        if (seen >= 2) path.WentOnFrom(last_item, actions.at(seen - 1));
        Require(AnsweredItems(run.Confirm().record.Ernsten) == path.Items(),
                "at each question the answered items are those on the path");
        last_item = AskedCode(group.caption);
      }
      ++seen;
    }
    act();
  };
  run.DoeHonos(SuperCluster_Z);

  Require(run.user.asked().size() <= actions.size(), "no more questions than scripted steps");
  const bool failed = run.app.messages == std::vector<std::string>{kFailedMessage};
  Require(failed || run.app.messages.empty(), "no message but the FAILED one");
  const bool closed = !run.PaintsResult();
  const Session::Confirmation confirmation = run.Confirm();
  const std::string& result = confirmation.record.Gesuggereerd_Zorgvraagtype;
  Require(failed || (confirmation.dynamic && (result.starts_with("ZT") || (result.empty() && closed))),
          "the walk ends with a type code, FAILED or a Close");
  const std::set<std::string> answered = AnsweredItems(confirmation.record.Ernsten);
  if (!failed && result.starts_with("ZT")) {
    path.EndedAfter(last_item, actions.at(seen - 1));
    Require(answered == path.Items(), "a walk that ends at a type has answered the items on its path");
  }
  return 0;
}
