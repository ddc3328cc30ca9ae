// Loading a built-in tree into a fresh loader, beside copying the same number
// of bytes with memcpy, the floor for any way of filling the rows.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/tree_loading.h"
#include "tables/dynamic_trees.h"

namespace {

std::size_t RowBytes(TSuperCluster supercluster) {
  return static_cast<std::size_t>(BuiltInTrees()[supercluster]->Length()) * sizeof(TDynamische);
}

void LoadBuiltInTree(benchmark::State& state) {
  const auto supercluster = static_cast<TSuperCluster>(state.range(0));
  for (auto _ : state) {
    TreeLoader loader(BuiltInTrees());
    if (!loader.VulDynamischeItems(supercluster)) state.SkipWithError("the built-in tree did not load");
    benchmark::DoNotOptimize(loader.Rows().data());
  }
  state.counters["rows"] = BuiltInTrees()[supercluster]->Length();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RowBytes(supercluster)));
}

void MemcpyBaseline(benchmark::State& state) {
  const auto supercluster = static_cast<TSuperCluster>(state.range(0));
  std::vector<char> from(RowBytes(supercluster), 'x');
  std::vector<char> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * from.size()));
}

// Argument: the supercluster, 0 = X, 1 = Y, 2 = Z.
BENCHMARK(LoadBuiltInTree)->DenseRange(SuperCluster_X, SuperCluster_Z)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyBaseline)->DenseRange(SuperCluster_X, SuperCluster_Z)->Unit(benchmark::kMillisecond);

}  // namespace
