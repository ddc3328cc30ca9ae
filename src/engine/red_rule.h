#pragma once

// A red rule excludes one care demand type when an item, or a pair of items,
// has a given severity. The items and the type are named by codes whose last
// two digits are the item number (1..19) and the type number (1..21).

#include "engine/answers.h"
#include "tables/scoring_tables.h"

/// The number of the type that `rule` excludes given the answers (-1 = no
/// answer, which no condition matches), or 0 when the rule does not fire.
/// Throws Exception naming the codes when an item code of the rule gives no
/// item number 1..19, or its type code no type number 1..21; a malformed rule
/// raises whatever the answers are.
int ExcludedType(const TRode_regel& rule, const PerItem& answers);
