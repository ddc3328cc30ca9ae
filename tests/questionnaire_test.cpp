#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "honos_plus_test_peer.h"
#include "scripted_application.h"
#include "scripted_user.h"
#include "tables/codes.h"

// These tests run on the built-in trees.

namespace {

const std::string kRouteVraag = "Volledig invullen of dynamische route?";
const std::string kLaadMelding =
    "Er was een probleem met het inladen van de dynaamische route; Dynamische route niet beschikbaar.";
const std::string kFailedMelding =
    "De dynamische route leidde in deze situatie niet tot een voorgesteld zorgvraagtype, de volledige route wordt "
    "daarom nu genomen. Reeds ingevulde vragen hoeven niet nogmaals ingevuld te worden.";
const std::string kSteekproefMelding =
    "De steekproef heeft bepaald dat de volledige route doorlopen moet worden. Reeds ingevulde vragen hoeven niet "
    "nogmaals ingevuld te worden.";
constexpr int kVolledig = 0;
constexpr int kDynamisch = 1;

using Codes = std::vector<std::string>;

// The item codes, in number order, that are not in `beantwoord`.
Codes Overige(const std::set<std::string>& beantwoord) {
  Codes codes;
  for (int i = 1; i <= 19; ++i) {
    if (!beantwoord.contains(BuildCode("HV", i))) codes.push_back(BuildCode("HV", i));
  }
  return codes;
}

Codes Plus(Codes codes, const Codes& meer) {
  codes.insert(codes.end(), meer.begin(), meer.end());
  return codes;
}

// One session of the questionnaire with fake controls and a scripted user.
struct Sessie {
  Sessie() { peer.AntwoordenWissen(); }

  void DoeHonos(TSuperCluster sc) {
    engine.DoeHonos(sc, group, vraag_panel, resultaat_panel, combo, terug, steekproef);
  }
  bool OptioneelSteekproef() {
    return engine.OptioneelSteekproef(steekproef, group, vraag_panel, resultaat_panel, combo, terug);
  }
  // What was asked: the route question's caption, or an item's code.
  Codes Gevraagd() const {
    Codes codes;
    for (const std::string& caption : user.asked()) {
      codes.push_back(caption.starts_with("(") ? caption.substr(1, caption.find(')') - 1) : caption);
    }
    return codes;
  }
  std::string Geselecteerd() const {
    if (combo.item_index < 0) return {};
    return static_cast<TStringObject*>(combo.Objects(combo.item_index))->StringValue;
  }

  ScriptedApplication app;
  FakeRadioGroup group;
  FakePanel vraag_panel;
  FakePanel resultaat_panel{true};
  FakeComboBox combo;
  FakeButton terug;
  THonosPlus engine;
  THonosPlusTestPeer peer{engine};
  ScriptedUser user{app, group, engine};
  bool steekproef = false;
};

// The five passes through tree Z: HV04 = 2, HV02 = 4, Back at HV17, HV02 = 4
// again, then HV17 = `laatste`; 0 for each of `daarna` further questions.
void WerkvoorbeeldZ(Sessie& run, int laatste, int daarna = 0) {
  run.app.draws = {50};
  run.user.Choose(kDynamisch).Choose(2).Choose(4).Back().Choose(4).Choose(laatste).ChooseEach(0, daarna);
  run.DoeHonos(SuperCluster_Z);
}

const Codes kWerkvoorbeeldVragen{kRouteVraag, "HV04", "HV02", "HV17", "HV02", "HV17"};

TEST(QuestionnaireTest, WorkedRouteThroughTreeZEndsInZT19) {
  Sessie run;
  WerkvoorbeeldZ(run, 0);
  EXPECT_EQ(run.Gevraagd(), kWerkvoorbeeldVragen);
  EXPECT_EQ(run.peer.voorgesteld(), "ZT19");
  EXPECT_TRUE(run.peer.dynamische_route());
  EXPECT_TRUE(run.peer.route_doorlopen());
  for (int i = 1; i <= 19; ++i) {
    const std::map<int, int> gegeven{{2, 4}, {4, 2}, {17, 0}};
    EXPECT_EQ(run.peer.GeefAntwoordErnst(i), gegeven.contains(i) ? gegeven.at(i) : -1) << "HV" << i;
  }
  EXPECT_TRUE(run.app.messages.empty());
  EXPECT_EQ(run.combo.Count(), 4);
  EXPECT_EQ(run.Geselecteerd(), "ZT19");
  EXPECT_FALSE(run.steekproef);
}

TEST(QuestionnaireTest, WorkedRouteEndingWithoutSuggestionAsksOnlyTheOther16Items) {
  Sessie run;
  WerkvoorbeeldZ(run, 1, 16);
  EXPECT_EQ(run.Gevraagd(), Plus(kWerkvoorbeeldVragen, Overige({"HV02", "HV04", "HV17"})));
  EXPECT_EQ(run.app.messages, std::vector<std::string>{kFailedMelding});
  EXPECT_EQ(run.peer.GeefAntwoordErnst(17), 1) << "answers of the dynamic route are kept";
  EXPECT_EQ(run.peer.GeefAntwoordErnst(2), 4);
  EXPECT_FALSE(run.peer.dynamische_route());
  EXPECT_NE(run.peer.voorgesteld(), "FAILED");
  EXPECT_EQ(run.Geselecteerd(), run.peer.voorgesteld());
  EXPECT_TRUE(run.user.done());
}

TEST(QuestionnaireTest, ShortestRoutes) {
  struct Case {
    TSuperCluster sc;
    int wortel;
    std::string resultaat;  // empty: the full route's suggestion after "FAILED"
    Codes gevraagd;
  };
  const std::vector<Case> cases = {
      {SuperCluster_Y, 0, "ZT11", {kRouteVraag, "HV06"}},
      {SuperCluster_Z, 1, "ZT18", {kRouteVraag, "HV04"}},
      {SuperCluster_Z, 0, "", Plus({kRouteVraag, "HV04"}, Overige({"HV04"}))},
  };
  for (const Case& c : cases) {
    Sessie run;
    run.app.draws = {50};
    run.user.Choose(kDynamisch).Choose(c.wortel);
    if (c.resultaat.empty()) run.user.ChooseEach(0, 18);
    run.DoeHonos(c.sc);
    EXPECT_EQ(run.Gevraagd(), c.gevraagd) << c.sc << "/" << c.wortel;
    if (c.resultaat.empty()) {
      EXPECT_EQ(run.app.messages, std::vector<std::string>{kFailedMelding});
      EXPECT_FALSE(run.peer.dynamische_route());
    } else {
      EXPECT_EQ(run.peer.voorgesteld(), c.resultaat);
      EXPECT_TRUE(run.app.messages.empty());
      EXPECT_TRUE(run.peer.dynamische_route());
    }
    EXPECT_EQ(run.Geselecteerd(), run.peer.voorgesteld());
    EXPECT_TRUE(run.user.done());
  }
}

TEST(QuestionnaireTest, RouteQuestionAsksWithTheBackButtonHiddenAndASmallGroup) {
  Sessie run;
  std::vector<std::string> items_bij_routevraag;
  bool terug_zichtbaar = true;
  run.app.on_process = [&run, &items_bij_routevraag, &terug_zichtbaar, act = run.app.on_process] {
    if (run.group.caption == kRouteVraag) {
      items_bij_routevraag = run.group.items;
      terug_zichtbaar = run.terug.visible;
    }
    act();
  };
  run.app.draws = {50};
  run.user.Choose(kDynamisch).Choose(0);
  run.DoeHonos(SuperCluster_Y);
  EXPECT_EQ(items_bij_routevraag, (std::vector<std::string>{"Volledig", "Dynamisch"}));
  EXPECT_FALSE(terug_zichtbaar);
  EXPECT_EQ(run.group.heights, (std::vector<int>{80, 326}));
}

TEST(QuestionnaireTest, OnlyTheDynamicRouteDrawsTheSample) {
  struct Case {
    int route;
    bool voor;
    std::deque<int> draws;
    bool na;
    int getrokken;
  };
  const std::vector<Case> cases = {
      {kVolledig, false, {}, false, 0}, {kDynamisch, false, {0}, true, 1},   {kDynamisch, false, {4}, true, 1},
      {kDynamisch, false, {5}, false, 1}, {kDynamisch, false, {99}, false, 1}, {kDynamisch, true, {}, true, 0},
  };
  for (const Case& c : cases) {
    Sessie run;
    run.steekproef = c.voor;
    run.app.draws = c.draws;
    run.user.Choose(c.route);
    if (c.route == kVolledig) run.user.ChooseEach(0, 19);
    else run.user.Choose(0);  // HV06 = 0 ends in ZT11
    run.DoeHonos(SuperCluster_Y);
    EXPECT_EQ(run.steekproef, c.na) << c.route << " " << c.voor;
    EXPECT_EQ(run.app.draws_taken, c.getrokken) << c.route << " " << c.voor;
    EXPECT_TRUE(run.user.done());
  }
}

TEST(QuestionnaireTest, ATreeThatFailsToLoadTakesTheFullRouteWithoutSample) {
  static const TreeTable kLeeg("", nullptr, 0);
  Sessie run;
  run.peer.built_in_tree(SuperCluster_Z) = &kLeeg;
  run.engine.SetBestandsnaam_Dynamisch_Z("/nonexistent/Dynamisch_Z.csv");
  run.user.ChooseEach(1, 19);
  run.DoeHonos(SuperCluster_Z);
  EXPECT_EQ(run.app.messages, std::vector<std::string>{kLaadMelding});
  EXPECT_EQ(run.Gevraagd(), Overige({}));
  EXPECT_TRUE(run.group.heights.empty());
  EXPECT_EQ(run.app.draws_taken, 0);
  EXPECT_FALSE(run.steekproef);
  EXPECT_FALSE(run.peer.dynamische_route());
  EXPECT_EQ(run.combo.Count(), 4);
  EXPECT_EQ(run.Geselecteerd(), run.peer.voorgesteld());
}

// Once the window closes the run fills no result list, wherever the close came.
TEST(QuestionnaireTest, ClosingEndsTheRunWithoutResultList) {
  struct Case {
    const char* naam;
    std::function<void(ScriptedUser&)> script;
    std::vector<std::string> meldingen;
    Codes gevraagd;
  };
  const std::vector<Case> cases = {
      {"during the route question", [](ScriptedUser& u) { u.Close(); }, {}, {kRouteVraag}},
      {"at the first item of the tree", [](ScriptedUser& u) { u.Choose(kDynamisch).Close(); }, {},
       {kRouteVraag, "HV04"}},
      // The choice leads to a leaf without suggestion; the full route then asks nothing.
      {"while a choice ending the tree is shown",
       [](ScriptedUser& u) { u.Choose(kDynamisch).ChooseThenCloseInPause(0); }, {kFailedMelding},
       {kRouteVraag, "HV04"}},
      {"in the full route", [](ScriptedUser& u) { u.Choose(kVolledig).Choose(2).Close(); }, {},
       {kRouteVraag, "HV01", "HV02"}},
  };
  for (const Case& c : cases) {
    Sessie run;
    run.app.draws = {50};
    c.script(run.user);
    run.DoeHonos(SuperCluster_Z);
    EXPECT_EQ(run.Gevraagd(), c.gevraagd) << c.naam;
    EXPECT_EQ(run.app.messages, c.meldingen) << c.naam;
    EXPECT_EQ(run.combo.clears, 0) << c.naam;
    EXPECT_EQ(run.group.heights, (std::vector<int>{80, 326})) << c.naam;
  }
}

TEST(QuestionnaireTest, ClosingDuringTheRouteQuestionStillDraws) {
  Sessie run;
  run.app.draws = {3};
  run.user.Close();
  run.DoeHonos(SuperCluster_X);
  EXPECT_EQ(run.app.draws_taken, 1);
  EXPECT_TRUE(run.steekproef);
  EXPECT_FALSE(run.peer.route_doorlopen());
}

TEST(QuestionnaireTest, EachFourEdgeNodeEndsWithoutSuggestionAtItsMissingSeverity) {
  struct Case {
    TSuperCluster sc;
    std::string node;
    std::string item;
    int ontbrekend;
  };
  const std::vector<Case> cases = {
      {SuperCluster_X, "13.3466", "HV14", 0}, {SuperCluster_X, "13.3511", "HV15", 0},
      {SuperCluster_Z, "13.107", "HV08", 0},  {SuperCluster_Z, "13.118", "HV14", 0},
      {SuperCluster_Z, "13.121", "HV13", 0},  {SuperCluster_Z, "13.139", "HV15", 0},
      {SuperCluster_Z, "13.151", "HV10", 3},  {SuperCluster_Z, "13.161", "HV15", 0},
      {SuperCluster_Z, "13.168", "HV15", 0},
  };
  // Each node's parent and the severity that leads there, per loaded tree.
  std::map<TSuperCluster, std::map<std::string, TDynamische>> ouders;
  for (TSuperCluster sc : {SuperCluster_X, SuperCluster_Z}) {
    Sessie laden;
    ASSERT_TRUE(laden.peer.VulDynamischeItems(sc));
    for (const TDynamische& row : laden.peer.dynamische_items()) {
      if (!row.ernst.empty()) ouders[sc][row.node_id_uit] = row;
    }
  }
  for (const Case& c : cases) {
    Sessie run;
    run.app.draws = {50};
    run.user.Choose(kDynamisch);
    Codes pad;
    std::map<std::string, int> antwoorden{{c.item, c.ontbrekend}};
    for (std::string node = c.node; node != "0";) {
      const TDynamische& ouder = ouders[c.sc].at(node);
      pad.insert(pad.begin(), ouder.node_inhoud);
      antwoorden[ouder.node_inhoud] = std::stoi(ouder.ernst);
      node = ouder.node_id;
    }
    for (const std::string& item : pad) run.user.Choose(antwoorden[item]);
    run.user.Choose(c.ontbrekend).ChooseEach(2, 19 - static_cast<int>(antwoorden.size()));
    run.DoeHonos(c.sc);

    std::set<std::string> beantwoord;
    for (const auto& [item, ernst] : antwoorden) beantwoord.insert(item);
    EXPECT_EQ(run.Gevraagd(), Plus(Plus(Plus({kRouteVraag}, pad), {c.item}), Overige(beantwoord))) << c.node;
    EXPECT_EQ(run.app.messages, std::vector<std::string>{kFailedMelding}) << c.node;
    for (const auto& [item, ernst] : antwoorden) EXPECT_EQ(run.peer.GeefAntwoordErnst(item), ernst) << c.node;
    EXPECT_FALSE(run.peer.dynamische_route()) << c.node;
    EXPECT_TRUE(run.user.done()) << c.node;
  }
}

TEST(QuestionnaireTest, SampleWithAClearFlagDoesNothing) {
  Sessie run;
  EXPECT_FALSE(run.OptioneelSteekproef());
  EXPECT_TRUE(run.app.messages.empty());
  EXPECT_EQ(run.resultaat_panel.changes, 0);
  EXPECT_EQ(run.combo.clears, 0);
  EXPECT_EQ(run.group.waits, 0);
}

TEST(QuestionnaireTest, SampledDynamicRunAsksTheItemsTheTreeDidNot) {
  Sessie run;
  run.app.draws = {1};
  run.user.Choose(kDynamisch).Choose(0);
  run.DoeHonos(SuperCluster_Y);
  ASSERT_TRUE(run.steekproef);
  run.engine.Selecteer(run.combo);
  run.user.ChooseEach(3, 18);
  EXPECT_TRUE(run.OptioneelSteekproef());
  EXPECT_EQ(run.Gevraagd(), Plus({kRouteVraag, "HV06"}, Overige({"HV06"})));
  EXPECT_EQ(run.app.messages, std::vector<std::string>{kSteekproefMelding});
  EXPECT_EQ(run.engine.ResultaatDynamisch().Gesuggereerd_Zorgvraagtype, "ZT11");
  EXPECT_FALSE(run.peer.dynamische_route());
  EXPECT_EQ(run.Geselecteerd(), run.peer.voorgesteld());
  EXPECT_TRUE(run.resultaat_panel.visible);
  EXPECT_EQ(run.resultaat_panel.changes, 2);
}

TEST(QuestionnaireTest, SampleAfterTheFallbackAsksNothingAndRebuildsTheSameList) {
  Sessie run;
  run.app.draws = {2};
  run.user.Choose(kDynamisch).Choose(0).ChooseEach(1, 18);
  run.DoeHonos(SuperCluster_Z);
  ASSERT_TRUE(run.steekproef);
  run.engine.Selecteer(run.combo);
  const std::vector<std::string> lijst = run.combo.texts;
  const std::string geselecteerd = run.Geselecteerd();
  const int vragen = run.group.waits;

  EXPECT_TRUE(run.OptioneelSteekproef());
  EXPECT_EQ(run.app.messages, (std::vector<std::string>{kFailedMelding, kSteekproefMelding}));
  EXPECT_EQ(run.group.waits, vragen);
  EXPECT_EQ(run.combo.texts, lijst);
  EXPECT_EQ(run.Geselecteerd(), geselecteerd);
  EXPECT_EQ(run.combo.clears, 2);
  EXPECT_TRUE(run.resultaat_panel.visible);
}

}  // namespace
