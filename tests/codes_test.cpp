#include "tables/codes.h"

#include <gtest/gtest.h>

#include "platform/str_to_int.h"

TEST(BuildCode, PadsToTwoDigits) {
  EXPECT_EQ(BuildCode("HV", 4), "HV04");
  EXPECT_EQ(BuildCode("ZT", 9), "ZT09");
  EXPECT_EQ(BuildCode("ZT", 21), "ZT21");
  EXPECT_EQ(BuildCode("HV", 123), "HV123");
}

TEST(ReadCodeNumber, ReadsTheLastTwoCharacters) {
  struct Case {
    const char* code;
    int expected;
  } cases[] = {
      {"HV07", 7},  {"ZT05", 5},  {"HV19", 19}, {"HV20", 20}, {"HV00", 0},
      {"HV1", -1},   // "V1" is no number
      {"", -1},      // the reader's default
      {"7", 7},      // shorter than two characters: the whole code
      {"HV 7", -1},  // a blank makes it no number
      {"HV-1", -1},  // the ending "-1" is a number, -1
      {"HVx7", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadCodeNumber(c.code, -1), c.expected) << c.code;
  EXPECT_EQ(ReadCodeNumber("HV1", 0), 0) << "each reader has its own default";
}

TEST(StrToIntDef, AcceptsOnlyASignedDecimal) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"1", 1},          {"-1", -1},        {"+5", 5},  {"007", 7}, {"", 99},
      {" 1", 99},        {"1 ", 99},        {"$1F", 99}, {"0x1F", 99}, {"+-1", 99}, {"-", 99},
      {"2147483647", 2147483647},         {"2147483648", 99},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToIntDef(c.text, 99), c.expected) << '"' << c.text << '"';
}
