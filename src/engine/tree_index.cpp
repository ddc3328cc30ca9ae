#include "engine/tree_index.h"

TreeIndex::TreeIndex(const std::vector<TDynamische>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) rows_[rows[i].node_id].push_back(i);
}

const std::vector<std::size_t>& TreeIndex::RowsOf(const std::string& node_id) const {
  static const std::vector<std::size_t> geen;
  auto found = rows_.find(node_id);
  return found == rows_.end() ? geen : found->second;
}
