#pragma once

// The scoring model of the full route: one coefficient per item, severity and
// care demand type, one constant per type, and the red rules that exclude a
// type when an item (or the pair HV07, HV08) has a given severity.

#include <array>
#include <string>

struct TZVT_coefficient {
  std::string Ingangsdatum;
  std::string Einddatum;
  std::string Honosvraag_code;
  std::string Honosantwoord_code;
  int Ernst = 0;
  std::string Zorgvraagtype_ggz_code;
  double ZVT_coefficient = 0.0;
  int Mutatie = 0;
};

struct TZVT_constante {
  std::string Ingangsdatum;
  std::string Einddatum;
  std::string Zorgvraagtype_ggz_code;
  double ZVT_constante = 0.0;
  int Mutatie = 0;
};

/// Excludes Zorgvraagtype_ggz_code when item 1 has severity Ernst_1 and, in a
/// two-condition rule, item 2 has severity Ernst_2. Ernst_2 = -1 marks a
/// one-condition rule (Honosvraag_code_2 then empty).
struct TRode_regel {
  std::string Ingangsdatum;
  std::string Einddatum;
  std::string Honosvraag_code_1;
  int Ernst_1 = 0;
  std::string Honosvraag_code_2;
  int Ernst_2 = -1;
  std::string Zorgvraagtype_ggz_code;
  std::string Rode_regel_id;
  int Mutatie = 0;
};

/// Row ((item - 1) * 5 + severity) * 20 + position of the type in
/// Zorgvraagtyperingen_ggz.
extern const std::array<TZVT_coefficient, 1900> ZVT_coefficientItems;
/// One row per care demand type, in type order.
extern const std::array<TZVT_constante, 20> ZVT_constanteItems;
/// RR001..RR126 in row order.
extern const std::array<TRode_regel, 126> Rode_regelsItems;
