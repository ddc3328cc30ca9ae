#pragma once

// The three built-in decision trees of the dynamic route, one per
// supercluster, built from data/dynamisch_{X,Y,Z}.csv at compile time. A node
// is the set of rows sharing a node_id: a question node has one edge row per
// severity naming the item asked and the next node; a leaf has one row whose
// node_inhoud is a care demand type code or empty.

#include <cstdint>
#include <string>

/// One row of a tree.
struct TDynamische {
  std::string Ingangsdatum;
  std::string Einddatum;
  std::string node_id;
  std::string node_inhoud;  // edge row: item code; leaf row: type code or empty
  std::string ernst;        // edge row: "0".."4"; leaf row: empty
  std::string node_id_uit;  // edge row: next node; leaf row: empty
  int Mutatie = 0;
};

/// A built-in tree: its rows in table order, kept compactly as the text of the
/// file's row lines and read back one row at a time.
class TreeTable {
 public:
  /// `text` holds `row_count` lines, each ending in '\n', of seven
  /// comma-separated fields without quotes; line i starts at line_starts[i].
  constexpr TreeTable(const char* text, const std::uint32_t* line_starts, int row_count)
      : text_(text), line_starts_(line_starts), row_count_(row_count) {}

  /// The number of rows.
  int Length() const { return row_count_; }
  /// A copy of row `index`, 0 <= index < Length(); Mutatie is -1 when its
  /// field is no number.
  TDynamische Row(int index) const;

 private:
  const char* text_;
  const std::uint32_t* line_starts_;
  int row_count_;
};

extern const TreeTable Dynamische_X_Items;
extern const TreeTable Dynamische_Y_Items;
extern const TreeTable Dynamische_Z_Items;
