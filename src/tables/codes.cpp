/*
 * Builds item and type codes as a prefix plus a number of at least two digits, and reads the
 * number back from a code's last two characters.
 */
#include "tables/codes.h"

#include <cstdio>

#include "platform/str_to_int.h"

std::string BuildCode(std::string_view prefix, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.*d", 2, number);
  return std::string(prefix) + digits;
}

int ReadCodeNumber(std::string_view code, int default_value) {
  std::string_view ending = code.size() > 2 ? code.substr(code.size() - 2) : code;
  return StrToIntDef(ending, default_value);
}
