// One questionnaire run, and the full route that a random sample adds to a
// run on the dynamic route after its first confirmation.

#include "engine/honos_plus.h"
#include "engine/tree_index.h"

namespace {

// The chance in percent that a run on the dynamic route is drawn for the sample.
constexpr int PercentageSteekproef = 5;

// Heights of the answer group: the two-choice route question, then its design height.
constexpr int kRouteQuestionHeight = 80;
constexpr int kAnswerGroupHeight = 326;

const char kLoadMessage[] =
    "Er was een probleem met het inladen van de dynaamische route; Dynamische route niet beschikbaar.";
const char kFailedMessage[] =
    "De dynamische route leidde in deze situatie niet tot een voorgesteld zorgvraagtype, de volledige route wordt "
    "daarom nu genomen. Reeds ingevulde vragen hoeven niet nogmaals ingevuld te worden.";
const char kSampleMessage[] =
    "De steekproef heeft bepaald dat de volledige route doorlopen moet worden. Reeds ingevulde vragen hoeven niet "
    "nogmaals ingevuld te worden.";

}  // namespace

void THonosPlus::DoeHonos(TSuperCluster SuperCluster, TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel,
                          TPanel& /*ResultaatPanel*/, TComboBox& ResultaatCombobox, TButton& TerugButton,
                          bool& Steekproef) {
  FSuperCluster = SuperCluster;
  bool SuperClusterDynamischIngeladen = FTreeLoader.VulDynamischeItems(SuperCluster);
  AntwoordenWissen();
  bool Volledig = true;
  if (SuperClusterDynamischIngeladen) {
    TerugButton.SetVisible(false);
    AntwoordenRadioGroup.SetHeight(kRouteQuestionHeight);
    int Answer = Ask("Volledig invullen of dynamische route?", {"Volledig", "Dynamisch"}, AntwoordenRadioGroup,
                     VraagPanel);
    AntwoordenRadioGroup.SetHeight(kAnswerGroupHeight);
    Volledig = Answer == 0;
    // A close during the question counts as not "Volledig", so it may still draw.
    if (!Volledig && !Steekproef && Application().Random(100) < PercentageSteekproef) Steekproef = true;
  } else {
    Application().ShowMessage(kLoadMessage);
  }
  if (CloseRequest) return;

  if (Volledig) {
    DoeHonosVolledig(AntwoordenRadioGroup, VraagPanel, TerugButton);
  } else {
    DoeHonosDynamisch(AntwoordenRadioGroup, VraagPanel, TerugButton);
    if (FVoorgesteldZorgvraagtype == kNoSuggestion) {
      Application().ShowMessage(kFailedMessage);
      DoeHonosVolledig(AntwoordenRadioGroup, VraagPanel, TerugButton);
    }
  }
  if (!CloseRequest) FillResultList(ResultaatCombobox);
}

bool THonosPlus::OptioneelSteekproef(bool Steekproef, TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel,
                                     TPanel& ResultaatPanel, TComboBox& ResultaatCombobox, TButton& TerugButton) {
  if (Steekproef) {
    Application().ShowMessage(kSampleMessage);
    ResultaatPanel.SetVisible(false);
    DoeHonosVolledig(AntwoordenRadioGroup, VraagPanel, TerugButton);
    FillResultList(ResultaatCombobox);
    ResultaatPanel.SetVisible(true);
  }
  return Steekproef;
}
