// Loading a decision tree from an arbitrary CSV tree file. The built-in tree
// of X is an empty one, so the loader reads the file. A file is read, one row
// per line after the header at most, unless it holds ill-formed text behind
// the UTF-8 mark: then it is refused as a whole (false, no rows).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/tree_loading.h"
#include "fixture_trees.h"
#include "require.h"

namespace {

// The file each input is written to, removed when the fuzzer ends.
class TreeFile {
 public:
  TreeFile()
      : path_(std::filesystem::temp_directory_path() / ("tarvolo-fuzz-tree-" + std::to_string(getpid()) + ".csv")) {}
  ~TreeFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TreeFile(const TreeFile&) = delete;
  TreeFile& operator=(const TreeFile&) = delete;

  std::string Write(const std::uint8_t* data, std::size_t size) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path_.string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TreeFile file;
  static const FixtureTree no_tree{Tree{}};
  TreeLoader loader(no_tree.ForEverySupercluster());
  loader.SetBestandsnaam_Dynamisch_X(file.Write(data, size));

  const bool loaded = loader.VulDynamischeItems(SuperCluster_X);
  const auto& rows = loader.Rows();
  Require(loaded || rows.empty(), "a refused file leaves no rows");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Require(loaded || bytes.starts_with("\xEF\xBB\xBF"), "only a file behind the UTF-8 mark is refused");
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < size; ++i) breaks += data[i] == '\n' || data[i] == '\r';
  Require(rows.size() <= breaks, "at most one row per line after the header");
  return 0;
}
