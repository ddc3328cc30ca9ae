#include <benchmark/benchmark.h>

#include "engine/scoring.h"

namespace {

// One scoring of supercluster X with every item answered: the full route's
// work once the last answer is in (coefficient and constant scans, red rules,
// exponentials).
void BM_ScoreSuperClusterXAllAnswered(benchmark::State& state) {
  PerItem answers;
  for (int i = 1; i <= 19; ++i) answers[i] = i % 4;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BerekenScoresVolledigTraject(SuperCluster_X, answers).Zorgvraagtype_percentage[1]);
  }
}
BENCHMARK(BM_ScoreSuperClusterXAllAnswered);

// The loop alone, as the baseline of the figure above.
void BM_EmptyLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(BM_EmptyLoop);

}  // namespace
