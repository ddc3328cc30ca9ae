#pragma once

// A number as the result list shows a percentage: at least one digit before
// the separator, at most two decimals, no trailing zeros, no separator when no
// decimal remains, no digit grouping.

#include <string>
#include <string_view>

/// `value` with at most two decimals and `decimal_separator` between the
/// integer part and the decimals: 52.38487736973222 gives "52,38" for ",",
/// 60.3 gives "60,3", 99.99999999998224 gives "100", 0.0 gives "0".
///
/// Rounding: the value is first written as a decimal of 15 significant digits
/// (the precision of a double), and that decimal is rounded half away from
/// zero. So 1.005 and 0.005, which a double holds just below the half, still
/// round up to "1,01" and "0,01", as a reader of the decimal expects, and the
/// last-bit noise of a computed value does not decide the second decimal.
/// A value that rounds to zero gives "0", never "-0". NaN and infinities give
/// "NAN", "INF" and "-INF". The C library's locale plays no part: the
/// separator is `decimal_separator` and nothing else.
std::string FormatUpToTwoDecimals(double value, std::string_view decimal_separator);
