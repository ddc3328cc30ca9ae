#include <benchmark/benchmark.h>

#include "engine/honos_plus.h"
#include "honos_plus_test_peer.h"

namespace {

// One scoring of supercluster X with every item answered: the full route's
// work once the last answer is in (coefficient and constant scans, red rules,
// exponentials).
void BM_ScoreSuperClusterXAllAnswered(benchmark::State& state) {
  THonosPlus engine;
  THonosPlusTestPeer peer(engine);
  peer.super_cluster() = SuperCluster_X;
  for (int i = 1; i <= 19; ++i) peer.answers()[i] = i % 4;
  for (auto _ : state) {
    peer.BerekenScoresVolledigTraject();
    benchmark::DoNotOptimize(peer.percentages()[1]);
  }
}
BENCHMARK(BM_ScoreSuperClusterXAllAnswered);

// The loop alone, as the baseline of the figure above.
void BM_EmptyLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(BM_EmptyLoop);

}  // namespace
