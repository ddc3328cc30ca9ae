/*
 * Implements the full route's scoring and the reading of its results. BerekenScoresVolledigTraject
 * fills the sum scores, marks types that take no part with -1.0, and turns the positive scores
 * into percentages. GeefHoogsteZorgvraagtype and GeefResultaatPercentageTekst read only those
 * percentages: the first finds the type with the highest one, and the second builds the text of a
 * result-list entry.
 */
#include "engine/scoring.h"

#include <cmath>

#include "engine/percentage_text.h"
#include "engine/red_rule.h"
#include "engine/table_lookups.h"
#include "platform/application.h"
#include "tables/codes.h"
#include "tables/scoring_tables.h"

bool isCorrectSuperCluster(TSuperCluster SuperCluster, const std::string& Hoofdgroep) {
  // A value outside the three cases keeps '?', which matches only a main group that starts with
  // '?'.
  char SuperClusterLetter = '?';
  switch (SuperCluster) {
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

TScores BerekenScoresVolledigTraject(TSuperCluster SuperCluster, const PerItem& AntwoordErnsten) {
  TScores scores;
  PerType& Zorgvraagtype_som_score = scores.Zorgvraagtype_som_score;
  for (int zt = 1; zt <= 21; ++zt) {
    std::string code = BuildCode("ZT", zt);
    // A code missing from the table gives an empty row, and its empty main group matches no
    // supercluster, so that type is excluded.
    if (!isCorrectSuperCluster(SuperCluster, GeefZorgvraagtypering(code).Hoofdgroep)) {
      Zorgvraagtype_som_score[zt] = -1.0;
      continue;
    }
    double score = 0.0;
    for (int hv = 1; hv <= 19; ++hv) {
      if (AntwoordErnsten[hv] >= 0) {
        score += GeefZorgvraagtypeCoefficient(BuildCode("HV", hv), code, AntwoordErnsten[hv]);
      }
    }
    Zorgvraagtype_som_score[zt] = score + GeefZorgvraagtypeConstante(code);
  }
  // Type 9 is excluded after the loop, whatever its supercluster, so it never counts toward the
  // total.
  Zorgvraagtype_som_score[9] = -1.0;

  for (const TRode_regel& Rode_regel : Rode_regelsItems) {
    if (int excluded = ExcludedType(Rode_regel, AntwoordErnsten)) Zorgvraagtype_som_score[excluded] = -1.0;
  }

  // Only strictly positive scores take part; 0.0 and the exclusion mark do not.
  PerType Ewaarde;
  double TotaalEwaarde = 0.0;
  // Example: scores 1.0 and 2.0 give e and e^2, about 2.718 and 7.389, so the percentages are
  // about 26.89 and 73.11. A lone positive score of 0.5 gives 100.
  for (int zt = 1; zt <= 21; ++zt) {
    if (Zorgvraagtype_som_score[zt] > 0.0) {
      Ewaarde[zt] = std::exp(Zorgvraagtype_som_score[zt]);
      TotaalEwaarde += Ewaarde[zt];
    }
  }
  for (int zt = 1; zt <= 21; ++zt) {
    scores.Zorgvraagtype_percentage[zt] = TotaalEwaarde > 0.0 ? Ewaarde[zt] * 100.0 / TotaalEwaarde : -1.0;
  }
  return scores;
}

std::string GeefHoogsteZorgvraagtype(const PerType& Zorgvraagtype_percentage) {
  std::string result;
  // Because the start is -1.0, a percentage of -1.0 never takes the lead, so when every type has
  // -1.0 the result stays empty.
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

std::string GeefResultaatPercentageTekst(const PerType& Zorgvraagtype_percentage,
                                         const std::string& Zorgvraagtype_code) {
  for (int zt = 1; zt <= 21; ++zt) {
    if (BuildCode("ZT", zt) != Zorgvraagtype_code) continue;
    double percentage = Zorgvraagtype_percentage[zt];
    if (percentage >= 0.0) return FormatUpToTwoDecimals(percentage, Application().DecimalSeparator()) + "%";
    break;
  }
  return "- %";
}
