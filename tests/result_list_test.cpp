#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "honos_plus_test_peer.h"
#include "scripted_application.h"
#include "scripted_user.h"

namespace {

using Texts = std::vector<std::string>;

class ResultListTest : public ::testing::Test {
 protected:
  ScriptedApplication app;
  FakeComboBox combo;
  THonosPlus engine;
  THonosPlusTestPeer peer{engine};

  void SetUp() override { peer.AntwoordenWissen(); }

  // The code carried by each entry, in list order.
  std::vector<std::string> EntryCodes() const {
    std::vector<std::string> codes;
    for (int i = 0; i < combo.Count(); ++i) {
      const auto* entry = dynamic_cast<const TStringObject*>(combo.Objects(i));
      codes.push_back(entry != nullptr ? entry->StringValue : "(none)");
    }
    return codes;
  }

  void Fill() {
    peer.VulResultaatCombobox(combo);
    peer.ZetResultaatCombobox(combo);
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
  peer.dynamische_route() = true;
  for (const Case& c : cases) {
    peer.super_cluster() = c.cluster;
    peer.VulResultaatCombobox(combo);
    EXPECT_EQ(EntryCodes(), c.codes);
    for (int i = 0; i < combo.Count(); ++i) {
      const std::string& text = combo.texts[i];
      EXPECT_EQ(text.rfind(c.codes[i] + ": ", 0), 0u) << text;
      EXPECT_TRUE(text.ends_with(c.group)) << text;
    }
  }
}

TEST_F(ResultListTest, AfterTheFullRouteEveryEntryShowsItsPercentage) {
  peer.super_cluster() = SuperCluster_X;
  peer.dynamische_route() = false;
  for (int zt = 1; zt <= 21; ++zt) peer.percentages()[zt] = 0.0;
  peer.percentages()[3] = 87.21;
  peer.percentages()[5] = 3.5;
  peer.voorgesteld() = "ZT03";
  Fill();
  ASSERT_EQ(combo.Count(), 8);
  EXPECT_EQ(combo.texts[2], "ZT03: Psychische aandoening - matige problematiek [X - Psychische aandoening] (87,21%) *");
  EXPECT_EQ(combo.texts[4],
            "ZT05: Psychische aandoening - zeer ernstige problematiek [X - Psychische aandoening] (3,5%)");
  EXPECT_EQ(combo.texts[0], "ZT01: Psychische aandoening - lichte problematiek [X - Psychische aandoening] (0%)");
  EXPECT_EQ(combo.item_index, 2);
}

TEST_F(ResultListTest, WithoutASuggestionNothingIsMarkedOrSelected) {
  peer.super_cluster() = SuperCluster_Z;
  for (int zt = 1; zt <= 21; ++zt) peer.percentages()[zt] = -1.0;
  for (const char* suggestion : {"", "FAILED"}) {
    peer.voorgesteld() = suggestion;
    Fill();
    EXPECT_EQ(combo.texts[0], "ZT18: Cognitieve beperking - licht [Z - Cognitieve beperking] (- %)");
    for (const std::string& text : combo.texts) EXPECT_FALSE(text.ends_with(" *")) << text;
    EXPECT_EQ(combo.item_index, -1);
  }
}

TEST_F(ResultListTest, AfterTheDynamicRouteNoEntryShowsAPercentage) {
  peer.super_cluster() = SuperCluster_Y;
  peer.dynamische_route() = true;
  peer.voorgesteld() = "ZT11";
  Fill();
  ASSERT_EQ(combo.Count(), 8);
  EXPECT_EQ(combo.texts[0], "ZT10: Psychotische stoornis - eerste episode [Y - psychotische stoornis]");
  EXPECT_EQ(combo.texts[1], "ZT11: Psychotische stoornis - stabiel [Y - psychotische stoornis] *");
  for (const std::string& text : combo.texts) EXPECT_EQ(text.find('%'), std::string::npos) << text;
  EXPECT_EQ(combo.item_index, 1);
}

TEST_F(ResultListTest, ARefillSelectsTheSuggestionAgain) {
  peer.super_cluster() = SuperCluster_Y;
  peer.voorgesteld() = "ZT14";
  Fill();
  combo.item_index = 0;  // the user chose another type
  Fill();
  EXPECT_EQ(combo.clears, 2);
  EXPECT_EQ(combo.Count(), 8) << "the entries of the first fill are gone";
  EXPECT_EQ(combo.item_index, 4);
}

TEST_F(ResultListTest, ASelectionStaysWhenNoEntryIsTheSuggestion) {
  peer.super_cluster() = SuperCluster_Y;
  peer.voorgesteld() = "ZT03";
  peer.VulResultaatCombobox(combo);
  combo.item_index = 6;
  peer.ZetResultaatCombobox(combo);
  EXPECT_EQ(combo.item_index, 6);
}

TEST_F(ResultListTest, SelecteerRecordsTheRouteThatRanLastOnly) {
  for (bool dynamic : {true, false}) {
    SCOPED_TRACE(dynamic ? "dynamic route last" : "full route last");
    peer.AntwoordenWissen();
    TResultaatHonos before = {{}, "ZT01", "ZT02", 45000.25};
    peer.resultaat_dynamisch() = before;
    peer.resultaat_volledig() = before;
    for (int i = 1; i <= 19; i += 2) peer.answers()[i] = i % 5;
    peer.super_cluster() = SuperCluster_X;
    peer.dynamische_route() = dynamic;
    peer.voorgesteld() = "ZT03";
    Fill();
    combo.item_index = 4;  // ZT05
    app.clock_ms = 90000;
    engine.Selecteer(combo);

    const TResultaatHonos& written = dynamic ? engine.ResultaatDynamisch() : engine.ResultaatVolledig();
    const TResultaatHonos& other = dynamic ? engine.ResultaatVolledig() : engine.ResultaatDynamisch();
    EXPECT_EQ(written.Gekozen_Zorgvraagtype, "ZT05");
    EXPECT_EQ(written.Gesuggereerd_Zorgvraagtype, "ZT03");
    EXPECT_EQ(written.Ernsten, peer.answers());
    EXPECT_EQ(written.Ernsten[2], -1);
    EXPECT_DOUBLE_EQ(written.DatumTijd, app.start + 90000.0 / 86400000.0);
    EXPECT_EQ(other.Gekozen_Zorgvraagtype, before.Gekozen_Zorgvraagtype);
    EXPECT_EQ(other.Gesuggereerd_Zorgvraagtype, before.Gesuggereerd_Zorgvraagtype);
    EXPECT_EQ(other.DatumTijd, before.DatumTijd);
  }
}

TEST_F(ResultListTest, WithoutASelectionTheChosenCodeIsEmpty) {
  peer.super_cluster() = SuperCluster_Z;
  peer.voorgesteld() = "ZT19";
  peer.VulResultaatCombobox(combo);
  TResultaatHonos result = peer.GeefResultaatHonos(combo);
  EXPECT_EQ(result.Gekozen_Zorgvraagtype, "");
  EXPECT_EQ(result.Gesuggereerd_Zorgvraagtype, "ZT19");
  EXPECT_GT(result.DatumTijd, 0.0);
}

TEST_F(ResultListTest, TheFullRouteOfTheWorkedExampleListsItsSuggestion) {
  FakeRadioGroup group;
  FakePanel panel;
  FakeButton terug;
  ScriptedUser user{app, group, engine};
  peer.super_cluster() = SuperCluster_X;
  user.ChooseEach(1, 19);
  peer.DoeHonosVolledig(group, panel, terug);
  Fill();
  ASSERT_EQ(combo.Count(), 8);
  EXPECT_EQ(combo.texts[0], "ZT01: Psychische aandoening - lichte problematiek [X - Psychische aandoening] (47,62%)");
  EXPECT_EQ(combo.texts[1],
            "ZT02: Psychische aandoening - lichte problematiek met grotere zorgvraag [X - Psychische aandoening] "
            "(52,38%) *");
  EXPECT_EQ(combo.texts[7],
            "ZT08: Psychische aandoening - zeer risicovol/chaotische problematiek [X - Psychische aandoening] (0%)");
  EXPECT_EQ(combo.item_index, 1);
}

}  // namespace
