/*
 * Builds the node index once from the rows and answers the walk's two lookups from it. Each node's
 * list holds row positions in increasing order, so front() and the linear scan both give the
 * table's first match.
 */
#include "engine/tree_index.h"

TreeIndex::TreeIndex(const std::vector<TDynamische>& rows) : rows_(rows) {
  // Every id in the map has at least one position, and FirstRow relies on that when it calls
  // front().
  for (std::size_t i = 0; i < rows.size(); ++i) rows_of_node_[rows[i].node_id].push_back(i);
}

const TDynamische* TreeIndex::FirstRow(const std::string& node_id) const {
  auto found = rows_of_node_.find(node_id);
  return found == rows_of_node_.end() ? nullptr : &rows_[found->second.front()];
}

const TDynamische* TreeIndex::FirstRow(const std::string& node_id, const std::string& ernst) const {
  auto found = rows_of_node_.find(node_id);
  if (found == rows_of_node_.end()) return nullptr;
  for (std::size_t i : found->second) {
    if (rows_[i].ernst == ernst) return &rows_[i];
  }
  return nullptr;
}

TDynamische GeefDynamische(const TreeIndex& tree, const std::string& Huidige_node_id, int vraag) {
  const TDynamische* row = tree.FirstRow(Huidige_node_id, std::to_string(vraag));
  return row != nullptr ? *row : TDynamische{};
}

std::string GeefZorgvraagtyperingResultaat(const TreeIndex& tree, const std::string& Huidige_node_id) {
  const TDynamische* row = tree.FirstRow(Huidige_node_id);
  // When the node's first row has an ernst, that row is an edge, so the node is still a question.
  if (row == nullptr || !row->ernst.empty()) return {};
  if (row->node_inhoud.starts_with("ZT")) return row->node_inhoud;
  return kNoSuggestion;
}
