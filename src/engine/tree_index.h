#pragma once

// Where the rows of each node lie in a loaded decision tree, so that a lookup
// reads only that node's rows instead of scanning a tree of 100,000 rows and
// more. A node's row numbers are kept in table order, so the first of them
// that matches is the row a scan from the first row would find.

#include <string>
#include <unordered_map>
#include <vector>

#include "tables/dynamic_trees.h"

class TreeIndex {
 public:
  /// Indexes `rows`; valid as long as `rows` does not change.
  explicit TreeIndex(const std::vector<TDynamische>& rows);

  /// The numbers of the rows whose node_id is `node_id`, ascending; empty
  /// when no row has that id.
  const std::vector<std::size_t>& RowsOf(const std::string& node_id) const;

 private:
  std::unordered_map<std::string, std::vector<std::size_t>> rows_;
};
