#include "engine/tree_index.h"

TDynamischeIndex::TDynamischeIndex(const std::vector<TDynamische>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) rijen_[rows[i].node_id].push_back(i);
}

const std::vector<std::size_t>& TDynamischeIndex::RijenVan(const std::string& node_id) const {
  static const std::vector<std::size_t> geen;
  auto found = rijen_.find(node_id);
  return found == rijen_.end() ? geen : found->second;
}
