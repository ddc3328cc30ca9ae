/*
 * Defines the built-in care demand type table as twenty rows, each made by one helper from a code,
 * a name and one of three shared group names.
 */
#include "tables/honos_tables.h"

// The item titles and answer texts come from data/ (generated source); the
// care demand types are fixed here. Note the lower-case "p" of the Y group,
// which is how the group is stored and shown.

namespace {

// Takes only the fields that differ per type; the start date "20210101", the empty end date and
// Mutatie 1 are the same in every row.
TZorgvraagtypering_ggz Type(const char* code, const char* naam, const char* hoofdgroep) {
  return {"20210101", "", code, naam, hoofdgroep, 1};
}

// The group names; their first character, X, Y or Z, is the supercluster letter that Hoofdgroep
// carries.
constexpr const char* kX = "X - Psychische aandoening";
constexpr const char* kY = "Y - psychotische stoornis";
constexpr const char* kZ = "Z - Cognitieve beperking";

}  // namespace

// The rows are in code order and ZT09 is absent, so from ZT10 on a row's index is not its code
// number minus one: ZT10 is row 8.
const std::array<TZorgvraagtypering_ggz, 20> Zorgvraagtyperingen_ggz = {
    Type("ZT01", "Psychische aandoening - lichte problematiek", kX),
    Type("ZT02", "Psychische aandoening - lichte problematiek met grotere zorgvraag", kX),
    Type("ZT03", "Psychische aandoening - matige problematiek", kX),
    Type("ZT04", "Psychische aandoening - ernstige problematiek", kX),
    Type("ZT05", "Psychische aandoening - zeer ernstige problematiek", kX),
    Type("ZT06", "Psychische aandoening - sterk onredelijke overtuiging", kX),
    Type("ZT07", "Psychische aandoening - aanhoudend en/of zeer beperkend", kX),
    Type("ZT08", "Psychische aandoening - zeer risicovol/chaotische problematiek", kX),
    Type("ZT10", "Psychotische stoornis - eerste episode", kY),
    Type("ZT11", "Psychotische stoornis - stabiel", kY),
    Type("ZT12", "Psychotische stoornis - chronisch en beperkend", kY),
    Type("ZT13", "Psychotische stoornis - beperkend met ernstige psychotische kenmerken", kY),
    Type("ZT14", "Psychotische stoornis - acute episode", kY),
    Type("ZT15", "Depressie met psychotische kenmerken - acute episode", kY),
    Type("ZT16", "Psychotische stoornis - chronisch, instabiel en ernstig middelenmisbruik", kY),
    Type("ZT17", "Psychotische stoornis - chronisch, instabiel en zeer lage motivatie/therapietrouw", kY),
    Type("ZT18", "Cognitieve beperking - licht", kZ),
    Type("ZT19", "Cognitieve beperking - matig/lichte gedrags- of psychische complicaties", kZ),
    Type("ZT20", "Cognitieve beperking - ernstig met matige gedrags- of psychische complicaties", kZ),
    Type("ZT21", "Cognitieve beperking - ernstig met ernstige gedrags- of psychische complicaties", kZ),
};
