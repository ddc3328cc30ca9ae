/*
 * Checks HonosKleurschemas: one row per care demand type, holding for each severity 0 to 4 a
 * string of one letter per item HV01..HV19, drawn from M, V, K, N and G.
 */
#include "tables/colour_schemes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tables/codes.h"
#include "tables/honos_tables.h"

namespace {

// Picks the string of severity ernst; ernst must be 0 to 4, since the array holds only five
// pointers.
const std::string& Scheme(const THonosKleurschema& row, int ernst) {
  const std::string* strings[] = {&row.Ernst0, &row.Ernst1, &row.Ernst2, &row.Ernst3, &row.Ernst4};
  return *strings[ernst];
}

// The letter of item HV`item` at `ernst` for care demand type `code`.
char Letter(const std::string& code, int ernst, int item) {
  // Returns from the first row with the code; at() throws for an item outside the string, so item
  // must be 1 to 19.
  for (const THonosKleurschema& row : HonosKleurschemas) {
    if (row.Zorgvraagtype_ggz_code == code) return Scheme(row, ernst).at(item - 1);
  }
  ADD_FAILURE() << "no scheme for " << code;
  return '?';
}

}  // namespace

TEST(HonosKleurschemas, HasOneRowPerCareDemandTypeInTableOrder) {
  for (std::size_t r = 0; r < HonosKleurschemas.size(); ++r) {
    EXPECT_EQ(HonosKleurschemas[r].Zorgvraagtype_ggz_code, Zorgvraagtyperingen_ggz[r].Zorgvraagtype_ggz_code);
  }
}

TEST(HonosKleurschemas, EveryStringHoldsNineteenLettersWithGOnlyForHV19) {
  for (const THonosKleurschema& row : HonosKleurschemas) {
    for (int ernst = 0; ernst <= 4; ++ernst) {
      const std::string& letters = Scheme(row, ernst);
      ASSERT_EQ(letters.size(), 19u) << row.Zorgvraagtype_ggz_code << " Ernst" << ernst;
      EXPECT_EQ(letters.find_first_not_of("MVKNG"), std::string::npos) << letters;
      // find returns the first G, so 18 both puts a G at HV19 and rules out any earlier G in the
      // string.
      EXPECT_EQ(letters.find('G'), 18u) << row.Zorgvraagtype_ggz_code << " Ernst" << ernst;
    }
  }
}

TEST(HonosKleurschemas, LetterCountsAndMustItems) {
  std::map<char, int> counts;
  std::set<int> must_items;
  for (const THonosKleurschema& row : HonosKleurschemas) {
    for (int ernst = 0; ernst <= 4; ++ernst) {
      const std::string& letters = Scheme(row, ernst);
      for (std::size_t k = 0; k < letters.size(); ++k) {
        ++counts[letters[k]];
        if (letters[k] == 'M') must_items.insert(static_cast<int>(k) + 1);
      }
    }
  }
  // The counts add up to 1900, which is 19 letters in 5 strings for each of 20 rows; the 100 G's
  // are one per string.
  EXPECT_EQ(counts, (std::map<char, int>{{'M', 72}, {'V', 344}, {'K', 519}, {'N', 865}, {'G', 100}}));
  // Across every row and severity, M appears only at these six items.
  EXPECT_EQ(must_items, (std::set<int>{4, 6, 7, 8, 13, 15}));
}

TEST(HonosKleurschemas, EveryItemButHV19HasASeverityThatIsNotN) {
  for (const THonosKleurschema& row : HonosKleurschemas) {
    for (int item = 1; item <= 18; ++item) {
      bool any = false;
      for (int ernst = 0; ernst <= 4; ++ernst) any = any || Scheme(row, ernst)[item - 1] != 'N';
      EXPECT_TRUE(any) << row.Zorgvraagtype_ggz_code << " HV" << item;
    }
  }
}

TEST(HonosKleurschemas, Lookups) {
  struct Case {
    const char* code;
    int ernst;
    int item;
    char letter;
  };
  const Case cases[] = {
      {"ZT01", 2, 3, 'K'},  {"ZT01", 3, 3, 'N'},  {"ZT06", 4, 7, 'M'},  {"ZT06", 4, 8, 'M'},
      {"ZT06", 4, 13, 'M'}, {"ZT08", 4, 15, 'M'}, {"ZT08", 0, 15, 'N'}, {"ZT01", 1, 9, 'V'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Letter(c.code, c.ernst, c.item), c.letter) << c.code << " Ernst" << c.ernst << " HV" << c.item;
  }
  // Every other item of ZT06 at severity 4 is N, since 7, 8 and 13 are M and 19 is G.
  for (int item : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16, 17, 18}) {
    EXPECT_EQ(Letter("ZT06", 4, item), 'N') << "HV" << item;
  }
}
