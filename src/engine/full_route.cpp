#include "engine/honos_plus.h"

#include <cmath>

#include "engine/percentage_text.h"
#include "engine/red_rule.h"
#include "tables/codes.h"
#include "tables/scoring_tables.h"

void THonosPlus::DoeHonosVolledig(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton) {
  FDynamischeRoute = false;
  TerugButton.SetVisible(true);
  do {
    BackRequest = false;
    int HonosVraagnr = 1;
    for (;; ++HonosVraagnr) {
      TerugButton.SetEnabled(HonosVraagnr > 1);
      if (GeefAntwoordErnst(HonosVraagnr) < 0) {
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
  BerekenScoresVolledigTraject();
  FVoorgesteldZorgvraagtype = GeefHoogsteZorgvraagtype();
  FRouteDoorlopen = true;
}

void THonosPlus::BerekenScoresVolledigTraject() {
  for (int zt = 1; zt <= 21; ++zt) {
    std::string code = BuildCode("ZT", zt);
    if (!isCorrectSuperCluster(GeefZorgvraagtypering(code).Hoofdgroep)) {
      Zorgvraagtype_som_score[zt] = -1.0;
      continue;
    }
    double score = 0.0;
    for (int hv = 1; hv <= 19; ++hv) {
      if (FAntwoordErnsten[hv] >= 0) {
        score += GeefZorgvraagtypeCoefficient(BuildCode("HV", hv), code, FAntwoordErnsten[hv]);
      }
    }
    Zorgvraagtype_som_score[zt] = score + GeefZorgvraagtypeConstante(code);
  }
  Zorgvraagtype_som_score[9] = -1.0;

  for (const TRode_regel& Rode_regel : Rode_regelsItems) {
    if (int excluded = ExcludedType(Rode_regel, FAntwoordErnsten)) Zorgvraagtype_som_score[excluded] = -1.0;
  }

  // Only strictly positive scores take part; 0.0 and the exclusion mark do not.
  PerType Ewaarde;
  double TotaalEwaarde = 0.0;
  for (int zt = 1; zt <= 21; ++zt) {
    if (Zorgvraagtype_som_score[zt] > 0.0) {
      Ewaarde[zt] = std::exp(Zorgvraagtype_som_score[zt]);
      TotaalEwaarde += Ewaarde[zt];
    }
  }
  for (int zt = 1; zt <= 21; ++zt) {
    Zorgvraagtype_percentage[zt] = TotaalEwaarde > 0.0 ? Ewaarde[zt] * 100.0 / TotaalEwaarde : -1.0;
  }
}

std::string THonosPlus::GeefHoogsteZorgvraagtype() const {
  std::string result;
  double HoogstePercentage = -1.0;
  for (int zt = 1; zt <= 21; ++zt) {
    // Strictly greater: on a tie the lowest type number keeps the lead.
    if (Zorgvraagtype_percentage[zt] > HoogstePercentage) {
      HoogstePercentage = Zorgvraagtype_percentage[zt];
      result = BuildCode("ZT", zt);
    }
  }
  return result;
}

double THonosPlus::GeefZorgvraagtypeCoefficient(const std::string& Honosvraag_code,
                                                const std::string& Zorgvraagtype_ggz_code,
                                                int Honosantwoord_ernst) const {
  for (const TZVT_coefficient& row : ZVT_coefficientItems) {
    // The severity first: the cheapest test, and it rules out four rows in five.
    if (row.Ernst == Honosantwoord_ernst && row.Honosvraag_code == Honosvraag_code &&
        row.Zorgvraagtype_ggz_code == Zorgvraagtype_ggz_code) {
      return row.ZVT_coefficient;
    }
  }
  return 0.0;
}

double THonosPlus::GeefZorgvraagtypeConstante(const std::string& Zorgvraagtype_ggz_code) const {
  for (const TZVT_constante& row : ZVT_constanteItems) {
    if (row.Zorgvraagtype_ggz_code == Zorgvraagtype_ggz_code) return row.ZVT_constante;
  }
  return 0.0;
}

bool THonosPlus::isCorrectSuperCluster(const std::string& Hoofdgroep) const {
  char SuperClusterLetter = '?';
  switch (FSuperCluster) {
    case SuperCluster_X:
      SuperClusterLetter = 'X';
      break;
    case SuperCluster_Y:
      SuperClusterLetter = 'Y';
      break;
    case SuperCluster_Z:
      SuperClusterLetter = 'Z';
      break;
  }
  // A main group of one character names no supercluster.
  return Hoofdgroep.size() >= 2 && Hoofdgroep[0] == SuperClusterLetter;
}

std::string THonosPlus::GeefResultaatPercentageTekst(const std::string& Zorgvraagtype_code) const {
  for (int zt = 1; zt <= 21; ++zt) {
    if (BuildCode("ZT", zt) != Zorgvraagtype_code) continue;
    double percentage = Zorgvraagtype_percentage[zt];
    if (percentage >= 0.0) return FormatUpToTwoDecimals(percentage, Application().DecimalSeparator()) + "%";
    break;
  }
  return "- %";
}
