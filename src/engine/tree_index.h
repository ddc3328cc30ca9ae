#pragma once

// The loaded decision tree as the dynamic route reads it. The index keeps
// where the rows of each node lie, so that a lookup reads only that node's
// rows instead of scanning a tree of 100,000 rows and more. A node's rows are
// kept in table order, so the first of them that matches is the row a scan
// from the first row would find. The walk builds one when it starts and
// passes it to its two lookups.

#include <string>
#include <unordered_map>
#include <vector>

#include "tables/dynamic_trees.h"

/// The outcome of a dynamic route whose leaf names no care demand type; the
/// full route then follows.
inline constexpr char kNoSuggestion[] = "FAILED";

class TreeIndex {
 public:
  /// Indexes `rows`, which must outlive the index and not change while it is used.
  explicit TreeIndex(const std::vector<TDynamische>& rows);

  /// The first row of node `node_id`; null when no row has that id.
  const TDynamische* FirstRow(const std::string& node_id) const;
  /// The first row of node `node_id` whose ernst is `ernst`; null when there is none.
  const TDynamische* FirstRow(const std::string& node_id, const std::string& ernst) const;

 private:
  const std::vector<TDynamische>& rows_;
  std::unordered_map<std::string, std::vector<std::size_t>> rows_of_node_;
};

/// The edge row of node `Huidige_node_id` for severity `vraag`, its ernst
/// compared as text (so "02" and " 2" are not 2); an empty row when the node
/// has none.
TDynamische GeefDynamische(const TreeIndex& tree, const std::string& Huidige_node_id, int vraag);

/// What the walk finds on reaching node `Huidige_node_id`, judged by the
/// node's first row: empty for a question node (an edge row) or an id that no
/// row has; at a leaf its node_inhoud when that begins with "ZT", otherwise
/// kNoSuggestion.
std::string GeefZorgvraagtyperingResultaat(const TreeIndex& tree, const std::string& Huidige_node_id);
