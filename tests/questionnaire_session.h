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
#include "tables/codes.h"

constexpr int kVolledig = 0;
constexpr int kDynamisch = 1;
inline const std::string kRouteQuestion = "Volledig invullen of dynamische route?";
inline const std::string kLoadMessage =
    "Er was een probleem met het inladen van de dynaamische route; Dynamische route niet beschikbaar.";
inline const std::string kFailedMessage =
    "De dynamische route leidde in deze situatie niet tot een voorgesteld zorgvraagtype, de volledige route wordt "
    "daarom nu genomen. Reeds ingevulde vragen hoeven niet nogmaals ingevuld te worden.";
inline const std::string kSampleMessage =
    "De steekproef heeft bepaald dat de volledige route doorlopen moet worden. Reeds ingevulde vragen hoeven niet "
    "nogmaals ingevuld te worden.";

using Codes = std::vector<std::string>;

/// The item codes "HV<first>" to "HV<last>", in number order.
inline Codes ItemCodes(int first, int last) {
  Codes codes;
  for (int i = first; i <= last; ++i) codes.push_back(BuildCode("HV", i));
  return codes;
}

inline Codes Join(Codes codes, const Codes& more) {
  codes.insert(codes.end(), more.begin(), more.end());
  return codes;
}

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

  /// A run on tree Y that is drawn for the sample and whose dynamic route
  /// ends in ZT11 at its first question (HV06 = 0).
  void SampledRunEndingInZT11() {
    app.draws = {1};
    user.Choose(kDynamisch).Choose(0);
    DoeHonos(SuperCluster_Y);
  }

  /// What was asked, in order: the route question's caption, or an item's code.
  Codes Asked() const {
    Codes codes;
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
