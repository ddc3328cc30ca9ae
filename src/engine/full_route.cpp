// The full route: every item without an answer is asked in number order, and
// the answers are then scored.

#include "engine/honos_plus.h"
#include "tables/codes.h"

void THonosPlus::DoeHonosVolledig(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton) {
  FDynamischeRoute = false;
  TerugButton.SetVisible(true);
  do {
    BackRequest = false;
    int HonosVraagnr = 1;
    for (;; ++HonosVraagnr) {
      TerugButton.SetEnabled(HonosVraagnr > 1);
      if (GeefAntwoordErnst(FAntwoordErnsten, HonosVraagnr) < 0) {
        StelHonosVraagCode(BuildCode("HV", HonosVraagnr), AntwoordenRadioGroup, VraagPanel);
      }
      if (CloseRequest || BackRequest || HonosVraagnr == 19) break;
    }
    // Every item before the one left has an answer, so clearing the previous
    // one makes it the first asked in the next pass.
    if (BackRequest && HonosVraagnr > 1) FAntwoordErnsten[HonosVraagnr - 1] = -1;
  } while (BackRequest);

  // A Close ends the route too: the caller decides what to do with the scoring.
  VraagPanel.SetVisible(false);
  Zorgvraagtype_percentage = BerekenScoresVolledigTraject(FSuperCluster, FAntwoordErnsten).Zorgvraagtype_percentage;
  FVoorgesteldZorgvraagtype = GeefHoogsteZorgvraagtype(Zorgvraagtype_percentage);
  FRouteDoorlopen = true;
}
