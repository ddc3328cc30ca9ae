// One step of the dynamic route on tree X: the five row lookups of a question
// node and the leaf test of the node chosen, at the last question node of the
// tree, where a scan from the first row runs through almost all of its
// 122,883 rows. Measured as the walk runs it, through the index, and beside it
// as a plain scan of the rows; the empty loop shows what the measuring itself
// costs.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/tree_index.h"
#include "engine/tree_loading.h"

namespace {

struct TreeX {
  TreeX() {
    loader.VulDynamischeItems(SuperCluster_X);
    for (const TDynamische& row : loader.Rows()) {
      if (!row.ernst.empty()) last_question = row;
    }
  }
  TreeLoader loader{BuiltInTrees()};
  TDynamische last_question;  // the last edge row of the tree
};

const TreeX& Tree() {
  static const TreeX tree;
  return tree;
}

void BM_WalkStepDeepInTreeX(benchmark::State& state) {
  const TreeX& tree = Tree();
  const TreeIndex index(tree.loader.Rows());
  const std::string& node = tree.last_question.node_id;
  for (auto _ : state) {
    for (int i = 0; i <= 4; ++i) benchmark::DoNotOptimize(GeefDynamische(index, node, i));
    benchmark::DoNotOptimize(GeefZorgvraagtyperingResultaat(index, tree.last_question.node_id_uit));
  }
  state.SetLabel("node " + node);
}
BENCHMARK(BM_WalkStepDeepInTreeX)->Unit(benchmark::kMicrosecond);

// The same six lookups as scans from the first row, without an index.
void BM_WalkStepDeepInTreeXScan(benchmark::State& state) {
  const TreeX& tree = Tree();
  const std::vector<TDynamische>& rows = tree.loader.Rows();
  auto first_row = [&rows](const std::string& node_id, const std::string* ernst) -> const TDynamische* {
    for (const TDynamische& row : rows) {
      if (row.node_id == node_id && (ernst == nullptr || row.ernst == *ernst)) return &row;
    }
    return nullptr;
  };
  const std::string& node = tree.last_question.node_id;
  for (auto _ : state) {
    for (int i = 0; i <= 4; ++i) {
      const std::string ernst = std::to_string(i);
      benchmark::DoNotOptimize(first_row(node, &ernst));
    }
    benchmark::DoNotOptimize(first_row(tree.last_question.node_id_uit, nullptr));
  }
  state.SetLabel("node " + node);
}
BENCHMARK(BM_WalkStepDeepInTreeXScan)->Unit(benchmark::kMicrosecond);

// Paid once, when the walk starts.
void BM_IndexTreeX(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TreeIndex(Tree().loader.Rows()));
}
BENCHMARK(BM_IndexTreeX)->Unit(benchmark::kMillisecond);

void BM_WalkBaselineEmptyLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(BM_WalkBaselineEmptyLoop);

}  // namespace
