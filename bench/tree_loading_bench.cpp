// Loading a built-in tree into a fresh engine, beside copying the same number
// of bytes with memcpy, the floor for any way of filling the rows.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/honos_plus.h"
#include "honos_plus_test_peer.h"

namespace {

const TreeTable& BuiltInTree(TSuperCluster supercluster) {
  switch (supercluster) {
    case SuperCluster_X:
      return Dynamische_X_Items;
    case SuperCluster_Y:
      return Dynamische_Y_Items;
    case SuperCluster_Z:
      break;
  }
  return Dynamische_Z_Items;
}

std::size_t RowBytes(TSuperCluster supercluster) {
  return static_cast<std::size_t>(BuiltInTree(supercluster).Length()) * sizeof(TDynamische);
}

void LoadBuiltInTree(benchmark::State& state) {
  const auto supercluster = static_cast<TSuperCluster>(state.range(0));
  for (auto _ : state) {
    THonosPlus engine;
    THonosPlusTestPeer peer(engine);
    if (!peer.VulDynamischeItems(supercluster)) state.SkipWithError("the built-in tree did not load");
    benchmark::DoNotOptimize(peer.dynamische_items().data());
  }
  state.counters["rows"] = BuiltInTree(supercluster).Length();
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
