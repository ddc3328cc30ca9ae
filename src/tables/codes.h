#pragma once

// Item codes ("HV01".."HV19") and care demand type codes ("ZT01".."ZT21")
// are a prefix followed by a number in at least two digits. Every per-item
// and per-type array of the system is indexed by the number read back.

#include <string>
#include <string_view>

/// `prefix` followed by `number` in decimal, zero-padded to two digits:
/// BuildCode("HV", 4) is "HV04".
std::string BuildCode(std::string_view prefix, int number);

/// The number in the last two characters of `code` (the whole code when it is
/// shorter), or `default_value` when they are no number. The prefix plays no
/// part: ReadCodeNumber("ZT05", -1) is 5, ReadCodeNumber("HV1", -1) is -1.
int ReadCodeNumber(std::string_view code, int default_value);
