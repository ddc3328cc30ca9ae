#pragma once

// The built-in reference tables: the HoNOS+ items with their answer texts, the
// care demand types and the scoring model. They are constant, built from the
// files in data/ at compile time, and live as long as the program. Rows are
// numbered from 0; lookups scan from the first row.

#include <array>
#include <string>

/// One HoNOS+ item.
struct THonosVraag {
  std::string Ingangsdatum;             // "20210101"
  std::string Einddatum;                // empty
  std::string Honosvraag_code;          // "HV01".."HV19"
  std::string Honosvraag_beschrijving;  // the item's title
  int Mutatie = 0;                      // 1
};

/// The answer text of one item at one severity.
struct THonosAntwoord {
  std::string Ingangsdatum;
  std::string Einddatum;
  std::string Honosantwoord_code;          // "HA01".."HA95"
  std::string Honosvraag_code;             // the item it belongs to
  int Honosantwoord_ernst = 0;             // severity 0..4
  std::string Honosantwoord_beschrijving;  // shown as one choice of the item
  int Mutatie = 0;
};

/// One care demand type; the first character of Hoofdgroep is the letter of
/// its supercluster.
struct TZorgvraagtypering_ggz {
  std::string Ingangsdatum;
  std::string Einddatum;
  std::string Zorgvraagtype_ggz_code;  // "ZT01".."ZT21", no "ZT09"
  std::string Zorgvraagtype_naam;
  std::string Hoofdgroep;
  int Mutatie = 0;
};

/// Row r holds item r + 1.
extern const std::array<THonosVraag, 19> HonosVragen;
/// Row r holds item r / 5 + 1 at severity r % 5.
extern const std::array<THonosAntwoord, 95> HonosAntwoorden;
/// ZT01..ZT08, ZT10..ZT21 in code order.
extern const std::array<TZorgvraagtypering_ggz, 20> Zorgvraagtyperingen_ggz;
