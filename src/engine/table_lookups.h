#pragma once

// Lookups in the built-in tables. Each scans its table from the first row and
// gives a copy of the first row whose key matches exactly (case included).

#include <string>

#include "tables/honos_tables.h"

/// The row of item `Honosvraag_code`; an empty row when none matches.
THonosVraag GeefHonosVraag(const std::string& Honosvraag_code);
/// The answer row of an item at a severity; an empty row when none matches.
THonosAntwoord GeefHonosAntwoord(const std::string& Honosvraag_code, int Honosantwoord_ernst);
/// The row of care demand type `Zorgvraagtypering_code`; an empty row when none matches.
TZorgvraagtypering_ggz GeefZorgvraagtypering(const std::string& Zorgvraagtypering_code);
/// The scoring coefficient of an item at a severity for a type; 0 when none matches.
double GeefZorgvraagtypeCoefficient(const std::string& Honosvraag_code, const std::string& Zorgvraagtype_ggz_code,
                                    int Honosantwoord_ernst);
/// The scoring constant of a type; 0 when none matches.
double GeefZorgvraagtypeConstante(const std::string& Zorgvraagtype_ggz_code);
