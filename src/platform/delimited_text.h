#pragma once

// Splitting one line into fields at a delimiter, with a quote character, in
// the forgiving (non-strict) way: blanks, the characters U+0001 to U+0020,
// end an unquoted field as a delimiter would and are dropped around fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The fields of `text`:
/// - blanks at the start are skipped; then fields are read until the end;
/// - a field starting with `quote_char` runs to the first `quote_char` not
///   followed by another one (a doubled one stands for one; delimiters and
///   blanks inside belong to the value; without a closing quote it runs to
///   the end), and what follows the closing quote starts the next field;
/// - any other field runs up to the next delimiter or blank or the end;
/// - after a field, blanks are skipped; a delimiter that is the very last
///   character adds an empty field; the delimiter and the blanks after it are
///   skipped.
/// So "a,,b" has an empty middle field, "a," ends in an empty field but
/// "a, " does not, "HV 06" is two fields, and a blank text has none. A U+0000
/// ends the text. Blanks are tested per byte, which is per character in UTF-8.
/// Reading stops after `max_fields` fields: a caller that needs to know
/// whether a text has exactly n fields asks for n + 1, and a text of a million
/// delimiters then costs it no more than a short one.
std::vector<std::string> DelimitedText(std::string_view text, char delimiter, char quote_char,
                                       std::size_t max_fields = SIZE_MAX);
