#pragma once

// Paths that a text file reader must refuse at once, made in a test's
// temporary folder: nothing to open, nothing regular to read (a FIFO without
// a writer would block a plain open(), /dev/zero never ends), or more than
// the reader takes.

#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "temp_dir.h"

using NamedPaths = std::vector<std::pair<std::string, std::string>>;

inline NamedPaths UnreadableFiles(const TempDir& dir) {
  return {
      {"missing file", dir.Path("missing.csv")},
      {"empty name", ""},
      {"directory", dir.Path("")},
      {"FIFO without a writer", dir.Fifo("fifo.csv")},
      {"/dev/zero through a link", dir.Link("zero.csv", "/dev/zero")},
      {"one byte over the bound", dir.Sparse("large.csv", kMaxTextFileSize + 1)},
  };
}
