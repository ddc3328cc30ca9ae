#pragma once

// One questionnaire on an engine with fake controls and a scripted user, and
// what a test can read back through the engine's operations.

#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "engine/result_list.h"
#include "fake_controls.h"
#include "recording_canvas.h"
#include "scripted_application.h"
#include "scripted_user.h"

constexpr int kVolledig = 0;
constexpr int kDynamisch = 1;
inline const std::string kRouteQuestion = "Volledig invullen of dynamische route?";

/// The item code of a caption such as "(HV04) Cognitieve problemen"; any
/// other caption as it is.
inline std::string AskedCode(const std::string& caption) {
  return caption.starts_with("(") ? caption.substr(1, caption.find(')') - 1) : caption;
}

struct Session {
  explicit Session(const TreeTables& trees = BuiltInTrees()) : engine(trees) {}

  void DoeHonos(TSuperCluster supercluster) {
    engine.DoeHonos(supercluster, group, question_panel, result_panel, list, back, sample);
  }
  bool OptioneelSteekproef() {
    return engine.OptioneelSteekproef(sample, group, question_panel, result_panel, list, back);
  }

  /// What was asked, in order: the route question's caption, or an item's code.
  std::vector<std::string> Asked() const {
    std::vector<std::string> codes;
    for (const std::string& caption : user.asked()) codes.push_back(AskedCode(caption));
    return codes;
  }
  /// The code of the selected entry of the result list; empty when none is selected.
  std::string Selected() const { return EntryCode(list, list.item_index).value_or(""); }

  /// What a confirmation now records: the engine's answers and suggestion,
  /// in the record of the route that ran last (`dynamic`: the dynamic route).
  struct Confirmation {
    bool dynamic;
    TResultaatHonos record;
  };
  Confirmation Confirm() {
    ++app.clock_ms;  // a moment later, so the record written shows by its date
    engine.Selecteer(list);
    const bool dynamic = engine.ResultaatDynamisch().DatumTijd == app.Now();
    return {dynamic, dynamic ? engine.ResultaatDynamisch() : engine.ResultaatVolledig()};
  }

  /// Whether the engine paints a result now: only after a completed route,
  /// and never once the window is closing.
  bool PaintsResult() {
    RecordingImage image(806, 358);
    engine.VerversResultaat(image, list, result_panel);
    return !image.canvas.calls.empty();
  }

  ScriptedApplication app;
  FakeRadioGroup group;
  FakePanel question_panel;
  FakePanel result_panel{true};
  FakeComboBox list;
  FakeButton back;
  THonosPlus engine;
  ScriptedUser user{app, group, engine};
  bool sample = false;
};
