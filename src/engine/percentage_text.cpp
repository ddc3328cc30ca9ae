#include "engine/percentage_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kDecimals = 2;

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// |value| times 10^kDecimals, rounded half away from zero on its
// 15-significant-digit decimal form, as a string of decimal digits.
std::string ScaledDigits(double magnitude) {
  // to_chars, unlike printf, never uses the C library's locale, which Qt sets
  // from the user's: a decimal point of two bytes would shift every position.
  char text[32] = {};  // to_chars ends its text with no NUL
  std::to_chars(std::begin(text), std::end(text) - 1, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
  // text is "d.ddddddddddddddde±x": the digits, then the power of ten of the first.
  std::string digits = std::string(1, text[0]) + std::string(text + 2, kSignificantDigits - 1);
  int exponent = std::atoi(text + kSignificantDigits + 2);
  int kept = exponent + 1 + kDecimals;  // digits at or above the last decimal kept
  if (kept < 0) return "0";
  if (kept >= kSignificantDigits) return digits + std::string(kept - kSignificantDigits, '0');
  bool round_up = digits[kept] >= '5';
  digits.resize(kept);
  if (digits.empty()) digits = "0";
  if (round_up) Increment(digits);
  return digits;
}

}  // namespace

std::string FormatUpToTwoDecimals(double value, std::string_view decimal_separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  std::string scaled = ScaledDigits(std::fabs(value));
  scaled.erase(0, std::min(scaled.find_first_not_of('0'), scaled.size()));
  if (scaled.size() < kDecimals + 1) scaled.insert(0, kDecimals + 1 - scaled.size(), '0');

  std::string integer_part = scaled.substr(0, scaled.size() - kDecimals);
  std::string decimals = scaled.substr(scaled.size() - kDecimals);
  decimals.erase(decimals.find_last_not_of('0') + 1);

  bool is_zero = integer_part == "0" && decimals.empty();
  std::string result = value < 0 && !is_zero ? "-" : "";
  result += integer_part;
  if (!decimals.empty()) result += std::string(decimal_separator) + decimals;
  return result;
}
