#pragma once

// The colour schemes of the result diagram: for each care demand type, how
// likely each severity of each HoNOS+ item is for a client of that type, as
// one letter per type, severity and item:
//   M "Moet", V "Verwacht", K "Kan", N "Niet verwacht", G "Geen data".
// Item HV19 is G everywhere. Constant, built into the program.

#include <array>
#include <string>

/// The letters of one care demand type; character k (from 1) of ErnstS is
/// the letter of item HVk at severity S.
struct THonosKleurschema {
  std::string Zorgvraagtype_ggz_code;
  std::string Ernst0;
  std::string Ernst1;
  std::string Ernst2;
  std::string Ernst3;
  std::string Ernst4;
};

/// One row per care demand type, in the row order of Zorgvraagtyperingen_ggz.
extern const std::array<THonosKleurschema, 20> HonosKleurschemas;
