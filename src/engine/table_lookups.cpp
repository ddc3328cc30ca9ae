/*
 * Linear lookups in the built-in item and scoring tables. Each returns on the first matching row,
 * so a later row with the same key is never seen. A miss gives an empty row or 0.0, so a
 * coefficient of 0.0 looks the same as no row at all.
 */
#include "engine/table_lookups.h"

#include "tables/scoring_tables.h"

THonosVraag GeefHonosVraag(const std::string& Honosvraag_code) {
  for (const THonosVraag& row : HonosVragen) {
    if (row.Honosvraag_code == Honosvraag_code) return row;
  }
  return {};
}

THonosAntwoord GeefHonosAntwoord(const std::string& Honosvraag_code, int Honosantwoord_ernst) {
  for (const THonosAntwoord& row : HonosAntwoorden) {
    // Both the code and the severity must match; a row with the right item code but another
    // severity is skipped.
    if (row.Honosvraag_code == Honosvraag_code && row.Honosantwoord_ernst == Honosantwoord_ernst) return row;
  }
  return {};
}

TZorgvraagtypering_ggz GeefZorgvraagtypering(const std::string& Zorgvraagtypering_code) {
  for (const TZorgvraagtypering_ggz& row : Zorgvraagtyperingen_ggz) {
    if (row.Zorgvraagtype_ggz_code == Zorgvraagtypering_code) return row;
  }
  return {};
}

double GeefZorgvraagtypeCoefficient(const std::string& Honosvraag_code, const std::string& Zorgvraagtype_ggz_code,
                                    int Honosantwoord_ernst) {
  for (const TZVT_coefficient& row : ZVT_coefficientItems) {
    // The severity first: the cheapest test, and it rules out four rows in five.
    if (row.Ernst == Honosantwoord_ernst && row.Honosvraag_code == Honosvraag_code &&
        row.Zorgvraagtype_ggz_code == Zorgvraagtype_ggz_code) {
      return row.ZVT_coefficient;
    }
  }
  // A missing row gives 0.0, so an unlisted item and severity add nothing to a type's score.
  return 0.0;
}

double GeefZorgvraagtypeConstante(const std::string& Zorgvraagtype_ggz_code) {
  for (const TZVT_constante& row : ZVT_constanteItems) {
    if (row.Zorgvraagtype_ggz_code == Zorgvraagtype_ggz_code) return row.ZVT_constante;
  }
  return 0.0;
}
