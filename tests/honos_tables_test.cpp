/*
 * Checks the built-in HoNOS tables row by row against the pattern their codes follow: 19
 * questions, five answers per question with severities 0 to 4, and 20 care demand types split into
 * groups X, Y and Z by code number. Codes are compared with what BuildCode makes from a prefix and
 * a running number, and text lengths are counted in characters, not bytes.
 */
#include "tables/honos_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "tables/codes.h"

namespace {

// Counts code points: every byte that is not a UTF-8 continuation byte (bit pattern 10xxxxxx)
// starts a character. For "é", bytes 0xC3 0xA9, only 0xC3 counts, giving 1.
std::size_t Characters(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

TEST(HonosVragen, HoldsTheNineteenItemsInOrder) {
  for (int r = 0; r < 19; ++r) {
    const THonosVraag& row = HonosVragen[r];
    EXPECT_EQ(row.Honosvraag_code, BuildCode("HV", r + 1));
    EXPECT_EQ(row.Ingangsdatum, "20210101");
    EXPECT_EQ(row.Einddatum, "");
    EXPECT_EQ(row.Mutatie, 1);
    std::size_t length = Characters(row.Honosvraag_beschrijving);
    EXPECT_GE(length, 17u) << row.Honosvraag_code;
    EXPECT_LE(length, 91u) << row.Honosvraag_code;
    EXPECT_EQ(row.Honosvraag_beschrijving.find('\n'), std::string::npos);
    // Items 14 to 19 (r from 13 up), and only those, start with "Historisch: "; rfind from
    // position 0 tests just the prefix.
    EXPECT_EQ(row.Honosvraag_beschrijving.rfind("Historisch: ", 0) == 0, r + 1 >= 14) << row.Honosvraag_code;
  }
  EXPECT_EQ(HonosVragen[3].Honosvraag_beschrijving, "Cognitieve problemen");
}

TEST(HonosAntwoorden, HoldsFiveAnswersPerItem) {
  std::set<std::string> distinct;
  for (int r = 0; r < 95; ++r) {
    const THonosAntwoord& row = HonosAntwoorden[r];
    // Row r belongs to item r / 5 + 1 with severity r % 5: row 17 is item 4, severity 2, and its
    // answer code is built from 18.
    EXPECT_EQ(row.Honosvraag_code, BuildCode("HV", r / 5 + 1));
    EXPECT_EQ(row.Honosantwoord_ernst, r % 5);
    EXPECT_EQ(row.Honosantwoord_code, BuildCode("HA", r + 1));
    EXPECT_EQ(row.Ingangsdatum, "20210101");
    EXPECT_EQ(row.Einddatum, "");
    EXPECT_EQ(row.Mutatie, 1);
    std::size_t length = Characters(row.Honosantwoord_beschrijving);
    EXPECT_GE(length, 28u) << row.Honosantwoord_code;
    EXPECT_LE(length, 481u) << row.Honosantwoord_code;
    EXPECT_EQ(row.Honosantwoord_beschrijving.find_first_of("\r\n"), std::string::npos);
    distinct.insert(row.Honosantwoord_beschrijving);
  }
  // 95 rows but 92 texts: rows 5, 10 and 15 repeat row 0, as checked below, so those three are the
  // only repeats.
  EXPECT_EQ(distinct.size(), 92u);
  for (int item : {1, 2, 3}) {
    EXPECT_EQ(HonosAntwoorden[item * 5].Honosantwoord_beschrijving, HonosAntwoorden[0].Honosantwoord_beschrijving);
  }
  // Row 70 is item 15 at severity 0.
  EXPECT_EQ(HonosAntwoorden[70].Honosantwoord_beschrijving, "Geen problemen van deze aard");
}

TEST(HonosAntwoorden, KeepsTheCharactersBeyondAscii) {
  std::string all;
  for (const THonosAntwoord& row : HonosAntwoorden) all += row.Honosantwoord_beschrijving;
  for (const THonosVraag& row : HonosVragen) all += row.Honosvraag_beschrijving;
  for (const char* character : {"é", "ë", "ï", "\u2013", "\u2019"}) {
    EXPECT_NE(all.find(character), std::string::npos) << character;
  }
}

TEST(Zorgvraagtyperingen, TwentyTypesInThreeGroups) {
  std::set<std::string> codes;
  int per_group[3] = {0, 0, 0};
  for (const TZorgvraagtypering_ggz& row : Zorgvraagtyperingen_ggz) {
    codes.insert(row.Zorgvraagtype_ggz_code);
    int number = ReadCodeNumber(row.Zorgvraagtype_ggz_code, -1);
    // The code's number picks the group: up to 8 is X, 9 to 17 is Y, the rest is Z.
    const char* group = number <= 8    ? "X - Psychische aandoening"
                        : number <= 17 ? "Y - psychotische stoornis"
                                       : "Z - Cognitieve beperking";
    EXPECT_EQ(row.Hoofdgroep, group) << row.Zorgvraagtype_ggz_code;
    // Maps the group's first letter to an index, 'X' to 0, 'Y' to 1, 'Z' to 2.
    ++per_group[row.Hoofdgroep[0] - 'X'];
    EXPECT_EQ(row.Ingangsdatum, "20210101");
    EXPECT_EQ(row.Einddatum, "");
    EXPECT_EQ(row.Mutatie, 1);
  }
  EXPECT_EQ(codes.size(), 20u);
  // With ZT09 absent, group Y still counts 8 types (10 to 17), and the 4 remaining types, from 18
  // up, fall in Z.
  EXPECT_EQ(codes.count("ZT09"), 0u);
  EXPECT_EQ(per_group[0], 8);
  EXPECT_EQ(per_group[1], 8);
  EXPECT_EQ(per_group[2], 4);
  EXPECT_EQ(Zorgvraagtyperingen_ggz[0].Zorgvraagtype_naam, "Psychische aandoening - lichte problematiek");
  EXPECT_EQ(Zorgvraagtyperingen_ggz[19].Zorgvraagtype_naam,
            "Cognitieve beperking - ernstig met ernstige gedrags- of psychische complicaties");
}
