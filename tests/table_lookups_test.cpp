/*
 * Checks that lookups by code are case-sensitive, and that they give an empty row (or 0.0 for
 * scores) when no row matches, such as an unknown severity or ZT09. The expected coefficients read
 * row ((item-1)*5+severity)*20+position, where ZT03 is position 2 and ZT21 is position 19 because
 * ZT09 has no row. HV15 at severity 0 gives HA71, which is (15-1)*5+0+1.
 */
#include "engine/table_lookups.h"

#include <gtest/gtest.h>

#include "tables/scoring_tables.h"

namespace {

TEST(TableLookups, GiveAnEmptyRowWhenNothingMatches) {
  EXPECT_EQ(GeefHonosVraag("HV04").Honosvraag_beschrijving, "Cognitieve problemen");
  EXPECT_EQ(GeefHonosVraag("hv04").Honosvraag_code, "");
  EXPECT_EQ(GeefHonosAntwoord("HV15", 0).Honosantwoord_code, "HA71");
  EXPECT_EQ(GeefHonosAntwoord("HV15", 5).Honosantwoord_code, "");
  EXPECT_EQ(GeefZorgvraagtypering("ZT11").Zorgvraagtype_naam, "Psychotische stoornis - stabiel");
  EXPECT_EQ(GeefZorgvraagtypering("ZT09").Zorgvraagtype_ggz_code, "");
}

TEST(TableLookups, ScoringLookupsGiveTheMatchingRowOrZero) {
  EXPECT_EQ(GeefZorgvraagtypeCoefficient("HV06", "ZT03", 2),
            ZVT_coefficientItems[((6 - 1) * 5 + 2) * 20 + 2].ZVT_coefficient);
  EXPECT_EQ(GeefZorgvraagtypeCoefficient("HV19", "ZT21", 3),
            ZVT_coefficientItems[((19 - 1) * 5 + 3) * 20 + 19].ZVT_coefficient);
  EXPECT_EQ(GeefZorgvraagtypeCoefficient("HV01", "ZT01", 5), 0.0);
  EXPECT_EQ(GeefZorgvraagtypeCoefficient("HV01", "ZT01", -1), 0.0);
  EXPECT_EQ(GeefZorgvraagtypeCoefficient("HV01", "ZT09", 0), 0.0);
  EXPECT_EQ(GeefZorgvraagtypeCoefficient("hv01", "ZT01", 0), 0.0);
  EXPECT_EQ(GeefZorgvraagtypeConstante("ZT11"), -113.200706904112);
  EXPECT_EQ(GeefZorgvraagtypeConstante("ZT09"), 0.0);
}

}  // namespace
