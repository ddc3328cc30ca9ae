// One step of the dynamic route on tree X: the five row lookups of a question
// node and the leaf test of the node chosen, at the last question node of the
// tree, where a scan from the first row runs through almost all of its
// 122,883 rows. Measured as the walk runs it (the tree indexed) and as a plain
// scan; the empty loop beside them shows what the measuring itself costs.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/honos_plus.h"
#include "honos_plus_test_peer.h"
#include "tables/dynamic_trees.h"

namespace {

struct BoomX {
  BoomX() {
    for (int i = 0; i < Dynamische_X_Items.Length(); ++i) peer.dynamische_items().push_back(Dynamische_X_Items.Row(i));
    for (const TDynamische& row : peer.dynamische_items()) {
      if (!row.ernst.empty()) laatste_vraag = row;
    }
  }
  THonosPlus engine;
  THonosPlusTestPeer peer{engine};
  TDynamische laatste_vraag;  // the last edge row of the tree
};

BoomX& Boom() {
  static BoomX boom;
  return boom;
}

void Stap(benchmark::State& state, bool indexed) {
  BoomX& boom = Boom();
  if (indexed) boom.peer.tree_index().emplace(boom.peer.dynamische_items());
  const std::string& node = boom.laatste_vraag.node_id;
  for (auto _ : state) {
    for (int i = 0; i <= 4; ++i) benchmark::DoNotOptimize(boom.peer.GeefDynamische(node, i));
    benchmark::DoNotOptimize(boom.peer.GeefZorgvraagtyperingResultaat(boom.laatste_vraag.node_id_uit));
  }
  boom.peer.tree_index().reset();
  state.SetLabel("node " + node);
}

void BM_WalkStepDeepInTreeX(benchmark::State& state) { Stap(state, true); }
BENCHMARK(BM_WalkStepDeepInTreeX)->Unit(benchmark::kMicrosecond);

void BM_WalkStepDeepInTreeXScan(benchmark::State& state) { Stap(state, false); }
BENCHMARK(BM_WalkStepDeepInTreeXScan)->Unit(benchmark::kMicrosecond);

// Paid once, when the walk starts.
void BM_IndexTreeX(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TreeIndex(Boom().peer.dynamische_items()));
}
BENCHMARK(BM_IndexTreeX)->Unit(benchmark::kMillisecond);

void BM_WalkBaselineEmptyLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(BM_WalkBaselineEmptyLoop);

}  // namespace
