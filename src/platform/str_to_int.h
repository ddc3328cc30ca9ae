#pragma once

#include <string_view>

/// The integer that `text` denotes, or `default_value` when it denotes none.
/// Accepted: an optional sign followed by decimal digits, within 32 bits.
/// Blanks, hexadecimal prefixes and anything else make it no number.
int StrToIntDef(std::string_view text, int default_value);
