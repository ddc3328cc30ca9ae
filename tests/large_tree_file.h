#pragma once

// CSV tree files filled with what costs their reader the most per byte, for
// the peak-memory test and the benchmark of the tree file reader.

#include <cstddef>
#include <string>

enum TreeFileContent {
  kCommas,      // one line of commas: fields without end
  kLineBreaks,  // empty lines
  kRows,        // short row lines, each loaded
  kEmptyRows,   // rows of seven empty fields, the shortest lines that load
};

struct LargeTreeFile {
  std::string bytes;
  std::size_t rows = 0;  // the rows it loads
};

/// A header line, then `content` up to `size` bytes.
inline LargeTreeFile MakeLargeTreeFile(TreeFileContent content, std::size_t size) {
  const std::string units[] = {",", "\n", "20210101,,0,HV04,0,1.1,1\n", ",,,,,,\n"};
  const std::string& unit = units[content];
  LargeTreeFile file{"Ingangsdatum,Einddatum,node_id,node_inhoud,ernst,node_id_uit,Mutatie\n"};
  file.bytes.reserve(size);
  while (file.bytes.size() + unit.size() <= size) {
    file.bytes += unit;
    if (content == kRows || content == kEmptyRows) ++file.rows;
  }
  return file;
}
