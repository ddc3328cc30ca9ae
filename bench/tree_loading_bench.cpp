// Loading a built-in tree into a fresh loader, beside copying the same number
// of bytes with memcpy, the floor for any way of filling the rows. And loading
// a CSV tree file of the largest size the reader takes, filled with what costs
// the most per byte, with the load's peak memory beside its time, and beside
// reading the file's bytes alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/tree_loading.h"
#include "fixture_trees.h"
#include "large_tree_file.h"
#include "platform/text_file.h"
#include "tables/dynamic_trees.h"
#include "temp_dir.h"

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

// The largest file the reader takes, of the benchmark's content, written once.
class LargestTreeFile {
 public:
  explicit LargestTreeFile(const benchmark::State& state) {
    const LargeTreeFile file = MakeLargeTreeFile(static_cast<TreeFileContent>(state.range(0)), kMaxTextFileSize);
    size_ = file.bytes.size();
    path_ = dir_.Write("Dynamisch_X.csv", file.bytes);
  }

  const std::string& path() const { return path_; }

  // Counters: the file's size, and the peak memory of one `step`, in MiB and
  // per byte of the file, measured in a child process.
  void Report(benchmark::State& state, const std::function<bool()>& step) const {
    const ChildOutcome measured = RunInChild([&] { return step() ? 0 : 1; }, std::chrono::minutes(5));
    if (measured.timed_out || measured.exit_code != 0) state.SkipWithError("the file did not load");
    const auto peak_bytes = static_cast<double>(measured.peak_growth_kib) * 1024;
    state.counters["file_MiB"] = static_cast<double>(size_) / (1 << 20);
    state.counters["peak_MiB"] = peak_bytes / (1 << 20);
    state.counters["peak_per_file_byte"] = peak_bytes / static_cast<double>(size_);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size_));
  }

 private:
  TempDir dir_;
  std::string path_;
  std::size_t size_ = 0;
};

void LoadTreeFile(benchmark::State& state) {
  const LargestTreeFile file(state);
  std::size_t rows = 0;
  const FixtureTree no_tree{Tree{}};  // a placeholder built-in tree, so the file is read
  auto load = [&] {
    TreeLoader loader(no_tree.ForEverySupercluster());
    loader.SetBestandsnaam_Dynamisch_X(file.path());
    const bool loaded = loader.VulDynamischeItems(SuperCluster_X);
    rows = loader.Rows().size();
    return loaded;
  };
  for (auto _ : state) {
    if (!load()) state.SkipWithError("the file did not load");
  }
  file.Report(state, load);
  state.counters["rows"] = static_cast<double>(rows);
}

// Reading the same file's bytes into memory: the floor in time and memory.
void ReadFileBaseline(benchmark::State& state) {
  const LargestTreeFile file(state);
  auto read = [&] {
    std::ifstream in(file.path(), std::ios::binary);
    std::string bytes(kMaxTextFileSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
    return in.gcount() > 0;
  };
  for (auto _ : state) read();
  file.Report(state, read);
}

// Argument: the supercluster, 0 = X, 1 = Y, 2 = Z.
BENCHMARK(LoadBuiltInTree)->DenseRange(SuperCluster_X, SuperCluster_Z)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyBaseline)->DenseRange(SuperCluster_X, SuperCluster_Z)->Unit(benchmark::kMillisecond);
// Argument: the file's content, 0 = commas, 1 = line breaks, 2 = rows, 3 = rows of empty fields.
BENCHMARK(LoadTreeFile)->DenseRange(kCommas, kEmptyRows)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFileBaseline)->DenseRange(kCommas, kEmptyRows)->Unit(benchmark::kMillisecond);

}  // namespace
