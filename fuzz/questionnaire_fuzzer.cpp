// The whole questionnaire as the window drives it: DoeHonos, the result
// diagram (VerversResultaat) after each route and each change of the
// selection, the confirmation (Selecteer) and the sampled full route
// (OptioneelSteekproef), on the built-in trees and on small made-up ones,
// with a user whose answers, Backs and Closes come from the input, also while
// a message box is shown. Input layout:
//   byte 0   the supercluster (modulo 3) and, by byte / 3, the tree: 1
//            modulo 8 a placeholder tree that gives way to a file that cannot
//            be read; 0 the built-in trees, when the input draws them (see
//            DrawsBuiltInTrees); else the small tree read below;
//   byte 1   the draw of the sample: below 128 it is 0..4 and draws it;
//   byte 2   what the user does while each message box is shown, two bits a
//            box in the order the boxes come: 1 Back, 2 close, else nothing;
//   byte 3   the entry selected before each confirmation, four bits each:
//            0..11 an entry (modulo the list's length), else the one shown;
//   byte 4   bit 0: the window is closed once the first route has ended,
//            bit 1: once the sampled route has ended;
//   then     for the small tree its rows (scripted_input.h);
//   the rest one scripted step per byte, after which the user closes.
//
// Properties: a run that is not closed ends with all 19 answers in 0..4
// after a full route, and with a type code after the dynamic route; the
// severities recorded at a confirmation are the answers the diagram marks
// then; "FAILED" is never the suggestion of the result list; the diagram
// marks each answered item once, in the column of its answer, and only items
// that were asked; after a close nothing is painted and the list is not
// filled again, except that the sampled full route in which the close came
// still rebuilds it. A test failure of the scripted user or an unscripted
// draw aborts.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "diagram_marks.h"
#include "engine/tree_index.h"
#include "fixture_trees.h"
#include "questionnaire_session.h"
#include "recording_canvas.h"
#include "require.h"
#include "scripted_input.h"

namespace {

enum class TreeKind { kBuiltIn, kMadeUp, kPlaceholder };

// The window around one engine: what it calls when, and what it saw.
class Window {
 public:
  Window(const TreeTables& trees, std::uint8_t box_actions) : run_(trees), box_actions_(box_actions) {
    run_.app.on_message = [this](const std::string&) { ActOnMessageBox(); };
    run_.app.on_process = [this, act = run_.app.on_process] {
      act();
      if (run_.user.closed()) NoteClose();
    };
  }

  Session& run() { return run_; }
  bool closed() const { return close_.has_value(); }

  // The close of the window between two of its handlers.
  void Close() {
    run_.engine.Afsluiten();
    NoteClose();
  }

  // The supercluster chosen: the questionnaire, then the result shown.
  void ChooseSupercluster(TSuperCluster supercluster) {
    handler_ = Handler::kQuestionnaire;
    run_.DoeHonos(supercluster);
    AfterRoute();
  }

  // The entry `choice` selected (four bits of the input), then the Select
  // button: the confirmation and the sampled route. Returns whether the
  // sampled route ran, after which the user confirms again.
  bool Confirm(int choice) {
    FakeComboBox& list = run_.list;
    if (choice < 12 && list.Count() > 0) list.item_index = choice % list.Count();
    if (list.item_index < 0) list.item_index = 0;  // the window refuses until one is selected
    const std::map<int, int> marked = Paint();

    ++run_.app.clock_ms;
    run_.engine.Selecteer(list);
    const TResultaatHonos& dynamic = run_.engine.ResultaatDynamisch();
    const TResultaatHonos& record = dynamic.DatumTijd == run_.app.Now() ? dynamic : run_.engine.ResultaatVolledig();
    Require(record.DatumTijd == run_.app.Now(), "a confirmation records the route that ran last");
    for (int item = 1; item <= 19; ++item) {
      Require(record.Ernsten[item] == (marked.contains(item) ? marked.at(item) : -1),
              "the severities recorded are the answers the diagram marks");
    }
    Require(record.Gekozen_Zorgvraagtype == EntryCode(list, list.item_index), "the entry selected is recorded");

    handler_ = Handler::kSample;
    const bool sampled = run_.OptioneelSteekproef();
    run_.sample = false;
    if (sampled) AfterRoute();
    return sampled;
  }

 private:
  enum class Handler { kQuestionnaire, kSample };

  // Where the window's close came, and how often the list had been filled then.
  struct CloseSeen {
    Handler handler;
    int list_clears;
  };

  void NoteClose() {
    if (!close_) close_ = CloseSeen{handler_, run_.list.clears};
  }

  void ActOnMessageBox() {
    const int action = (box_actions_ >> (2 * boxes_++)) & 3;
    if (action == 1) run_.engine.Terug();
    if (action == 2) {
      run_.engine.Afsluiten();
      NoteClose();
    }
  }

  // After a route: the list is filled unless the window is closing, and the
  // diagram of the selection is shown.
  void AfterRoute() {
    if (closed()) {
      // The sampled route in which the close came still rebuilds the list.
      const bool rebuilt = handler_ == Handler::kSample && close_->handler == Handler::kSample;
      Require(run_.list.clears == close_->list_clears + (rebuilt ? 1 : 0), "no list is filled after a close");
      Paint();
      return;
    }
    const Session::Confirmation probe = run_.Confirm();
    const std::string& suggestion = probe.record.Gesuggereerd_Zorgvraagtype;
    Require(suggestion != kNoSuggestion, "FAILED is never the suggestion of the result list");
    if (probe.dynamic) {
      Require(suggestion.starts_with("ZT"), "a dynamic route that is not closed ends at a type");
    } else {
      for (int item = 1; item <= 19; ++item) {
        const int answer = probe.record.Ernsten[item];
        Require(answer >= 0 && answer <= 4, "a full route that is not closed answers every item");
      }
    }
    const FakeComboBox& list = run_.list;
    for (int i = 0; i < list.Count(); ++i) {
      const bool marked = list.texts[i].ends_with(" *");
      Require(marked == (EntryCode(list, i) == suggestion), "the suggestion, and only it, is marked");
      Require(marked == (list.item_index == i), "the suggestion, and only it, is preselected");
    }
    Paint();
  }

  // The result diagram as the window repaints it; returns the answer marked
  // for each item.
  std::map<int, int> Paint() {
    RecordingImage image(806, 358);
    FakePanel& panel = run_.result_panel;
    const int panel_changes = panel.changes;
    run_.engine.VerversResultaat(image, run_.list, panel);
    std::map<int, int> marked;
    if (closed()) {
      Require(image.canvas.calls.empty() && panel.changes == panel_changes, "nothing is painted after a close");
      return marked;
    }
    Require(!image.canvas.calls.empty() && panel.visible, "a completed route is painted");
    const Codes questions = run_.Asked();
    const std::set<std::string> asked(questions.begin(), questions.end());
    const PerItem answers = run_.Confirm().record.Ernsten;
    for (const auto& [item, column] : Marks(image.canvas)) {
      Require(item >= 1 && !marked.contains(item), "one mark an item, in its row");
      Require(asked.contains(BuildCode("HV", item)), "only items that were asked are marked");
      marked[item] = column;
    }
    for (int item = 1; item <= 19; ++item) {
      Require(answers[item] == (marked.contains(item) ? marked.at(item) : -1),
              "the diagram marks exactly the answered items, each in the column of its answer");
    }
    return marked;
  }

  Session run_;
  std::uint8_t box_actions_;
  int boxes_ = 0;
  Handler handler_ = Handler::kQuestionnaire;
  std::optional<CloseSeen> close_;
};

// Whether an input that asks for the built-in trees gets them: when all its
// bytes hash to a multiple of 64. A run on a built-in tree copies and indexes
// its 15,000 to 120,000 rows, as the engine does at every run; on X or Y
// that takes as long as a hundred runs on a small tree. Byte 0 alone cannot
// keep such runs few: the inputs that walk a real tree keep finding new
// paths, the corpus fills with them, and their mutations mostly keep byte 0.
// The hash changes with every mutation, so that at most about one run in 64
// loads a built-in tree, whatever the corpus holds.
bool DrawsBuiltInTrees(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash % 64 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const std::uint8_t tree_byte = input.Next();
  const auto supercluster = static_cast<TSuperCluster>(tree_byte % 3);
  const int tree_choice = tree_byte / 3;
  const TreeKind kind = tree_choice % 8 == 1                              ? TreeKind::kPlaceholder
                        : tree_choice == 0 && DrawsBuiltInTrees(data, size) ? TreeKind::kBuiltIn
                                                                            : TreeKind::kMadeUp;
  const std::uint8_t draw = input.Next();
  const std::uint8_t box_actions = input.Next();
  const std::uint8_t selections = input.Next();
  const std::uint8_t closes = input.Next();

  const FixtureTree made_up(kind == TreeKind::kMadeUp ? Padded(ReadTree(input, 24)) : Tree{});
  const TreeTables trees = kind == TreeKind::kBuiltIn ? BuiltInTrees() : made_up.ForEverySupercluster();
  Window window(trees, box_actions);
  Session& run = window.run();
  run.app.draws = {draw < 128 ? draw % 5 : 5 + draw % 95};
  ReadScript(input, run.user);

  window.ChooseSupercluster(supercluster);
  if (closes & 1) window.Close();
  for (int confirmation = 0; confirmation < 2 && !window.closed(); ++confirmation) {
    if (!window.Confirm(selections >> (4 * confirmation) & 0xF)) break;
    if (closes & 2) window.Close();
  }
  return 0;
}
