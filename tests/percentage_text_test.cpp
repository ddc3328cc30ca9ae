#include "engine/percentage_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
  double value;
  const char* separator;
  const char* expected;
};

TEST(FormatUpToTwoDecimals, RoundsToTwoDecimalsWithoutTrailingZeros) {
  const Case cases[] = {
      {52.38487736973222, ",", "52,38"},
      {60.303276133257036, ",", "60,3"},
      {100.0, ",", "100"},
      {99.99999999998224, ",", "100"},
      {0.0, ",", "0"},
      {0.17870964595548963, ",", "0,18"},
      {12.24, ".", "12.24"},
      {45.0, ".", "45"},
      {1234567.891, ",", "1234567,89"},  // no digit grouping
      {1e20, ",", "100000000000000000000"},
      {1e-20, ",", "0"},
      {0.004999, ",", "0"},
      {-1.5, ",", "-1,5"},
      {-0.001, ",", "0"},  // no negative zero
  };
  for (const Case& c : cases) EXPECT_EQ(FormatUpToTwoDecimals(c.value, c.separator), c.expected) << c.value;
}

TEST(FormatUpToTwoDecimals, RoundsTheDecimalHalfAwayFromZero) {
  // Each of these is held as a double just below its half.
  const Case cases[] = {
      {0.005, ",", "0,01"}, {1.005, ",", "1,01"},   {2.675, ",", "2,68"}, {0.995, ",", "1"},
      {9.995, ",", "10"},   {-1.005, ",", "-1,01"}, {0.125, ",", "0,13"}, {99.995, ",", "100"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatUpToTwoDecimals(c.value, c.separator), c.expected) << c.value;
}

TEST(FormatUpToTwoDecimals, NamesValuesThatAreNoNumber) {
  EXPECT_EQ(FormatUpToTwoDecimals(std::numeric_limits<double>::quiet_NaN(), ","), "NAN");
  EXPECT_EQ(FormatUpToTwoDecimals(std::numeric_limits<double>::infinity(), ","), "INF");
  EXPECT_EQ(FormatUpToTwoDecimals(-std::numeric_limits<double>::infinity(), ","), "-INF");
}

}  // namespace
