#pragma once

// The client's answers to the HoNOS+ items: a severity 0..4 per item, indexed
// by the item number 1..19, and -1 for an item without an answer.

#include <string>

#include "engine/bounded_array.h"
#include "tables/honos_tables.h"

/// Per-item values, indexed by the item number 1..19.
using PerItem = BoundedArray<int, 1, 19>;

/// The answer of item `HonosVraagnr` (1..19); -1 when it has none or the
/// number names no item.
int GeefAntwoordErnst(const PerItem& AntwoordErnsten, int HonosVraagnr);
/// The answer of the item numbered by the code's last two digits; -1 when
/// that is no item number 1..19 or the item has no answer.
int GeefAntwoordErnst(const PerItem& AntwoordErnsten, const std::string& HonosVraag_code);

/// Stores `ernst` (a severity, or -1 for none) as the answer to the item of
/// row `vraag`. Throws Exception, storing nothing, when the row's code gives
/// no item number 1..19, as the empty row of a failed lookup does.
void StoreAnswer(PerItem& AntwoordErnsten, const THonosVraag& vraag, int ernst);
