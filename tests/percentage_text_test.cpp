#include "engine/percentage_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

#include "temp_dir.h"

namespace {

struct Case {
  double value;
  const char* separator;
  const char* expected;
};

const Case kRoundedCases[] = {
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
    {-0.001, ",", "0"},                                  // no negative zero
    {52.38487736973222, "\xD9\xAB", "52\xD9\xAB" "38"},  // U+066B, a separator of two bytes
};

// Each of these is held as a double just below its half.
const Case kHalfCases[] = {
    {0.005, ",", "0,01"}, {1.005, ",", "1,01"},   {2.675, ",", "2,68"}, {0.995, ",", "1"},
    {9.995, ",", "10"},   {-1.005, ",", "-1,01"}, {0.125, ",", "0,13"}, {99.995, ",", "100"},
};

void ExpectEach(const auto& cases) {
  for (const Case& c : cases) EXPECT_EQ(FormatUpToTwoDecimals(c.value, c.separator), c.expected) << c.value;
}

TEST(FormatUpToTwoDecimals, RoundsToTwoDecimalsWithoutTrailingZeros) { ExpectEach(kRoundedCases); }

TEST(FormatUpToTwoDecimals, RoundsTheDecimalHalfAwayFromZero) { ExpectEach(kHalfCases); }

TEST(FormatUpToTwoDecimals, NamesValuesThatAreNoNumber) {
  EXPECT_EQ(FormatUpToTwoDecimals(std::numeric_limits<double>::quiet_NaN(), ","), "NAN");
  EXPECT_EQ(FormatUpToTwoDecimals(std::numeric_limits<double>::infinity(), ","), "INF");
  EXPECT_EQ(FormatUpToTwoDecimals(-std::numeric_limits<double>::infinity(), ","), "-INF");
}

// The C library's numeric locale set to `name` while the object lives. A
// system without it gets it built by localedef from the locale source
// `source` into a temporary folder, which LOCPATH then points to.
class NumericLocale {
 public:
  NumericLocale(const std::string& name, const std::string& source) : before_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (std::setlocale(LC_NUMERIC, name.c_str())) return;
    const std::string build = "localedef -i " + source + " -f UTF-8 " + dir_.Path(name) + " >/dev/null 2>&1";
    (void)std::system(build.c_str());  // its warnings give a non-zero status, yet a usable locale
    setenv("LOCPATH", dir_.Path("").c_str(), 1);
    built_ = true;
    if (!std::setlocale(LC_NUMERIC, name.c_str())) {
      missing_ = "neither installed nor built by localedef (the locale sources are in Debian's package locales)";
    }
  }
  ~NumericLocale() {
    std::setlocale(LC_NUMERIC, before_.c_str());
    if (built_) unsetenv("LOCPATH");
  }
  NumericLocale(const NumericLocale&) = delete;
  NumericLocale& operator=(const NumericLocale&) = delete;

  /// Empty when the locale is set; otherwise why it is not.
  const std::string& missing() const { return missing_; }

 private:
  TempDir dir_;
  std::string before_;
  bool built_ = false;
  std::string missing_;
};

// Qt sets the C library's locale from the user's; the text must not depend on
// it. Pashto's decimal point, U+066B, takes two bytes in UTF-8.
TEST(FormatUpToTwoDecimals, IsTheSameUnderALocaleWithAMultiByteDecimalPoint) {
  const NumericLocale pashto("ps_AF.UTF-8", "ps_AF");
  if (!pashto.missing().empty()) GTEST_SKIP() << "ps_AF.UTF-8: " << pashto.missing();
  ASSERT_STREQ(std::localeconv()->decimal_point, "\xD9\xAB");
  ExpectEach(kRoundedCases);
  ExpectEach(kHalfCases);
}

}  // namespace
