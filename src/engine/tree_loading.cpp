#include "engine/tree_loading.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/delimited_text.h"
#include "platform/exception.h"
#include "platform/str_to_int.h"
#include "platform/text_file.h"
#include "tables/dynamic_trees.h"

namespace {

// Stands for row `index` of `tree` until emplace_back converts it, which
// builds the row right in the array's storage. Appending a finished row
// instead, which is then moved and destroyed, takes half as long again on
// the trees of 100,000 rows and more (the tree loading benchmark).
struct RowOfTable {
  const TreeTable& tree;
  int index;
  operator TDynamische() const { return tree.Row(index); }
};

}  // namespace

TreeTables BuiltInTrees() { return {&Dynamische_X_Items, &Dynamische_Y_Items, &Dynamische_Z_Items}; }

TreeLoader::TreeLoader(const TreeTables& trees) : FBuiltInTrees(trees) {}

TreeLoader::~TreeLoader() = default;

bool TreeLoader::VulDynamischeItems(TSuperCluster SuperCluster) {
  if (VulDynamischeItemsUitGeheugen(SuperCluster)) return true;
  return VulDynamischeItemsUitBestand(SuperCluster);
}

bool TreeLoader::VulDynamischeItemsUitGeheugen(TSuperCluster SuperCluster) {
  // Any other value names no supercluster, and so no built-in tree.
  if (SuperCluster != SuperCluster_X && SuperCluster != SuperCluster_Y && SuperCluster != SuperCluster_Z) {
    return false;
  }
  const TreeTable& tree = *FBuiltInTrees[SuperCluster];

  // A built-in tree this small is a placeholder: the file holds the real one.
  const int row_count = tree.Length();
  if (row_count < 100) return false;
  Dynamische_Items.reserve(Dynamische_Items.size() + row_count);
  for (int i = 0; i < row_count; ++i) Dynamische_Items.emplace_back(RowOfTable{tree, i});
  return true;
}

bool TreeLoader::VulDynamischeItemsUitBestand(TSuperCluster SuperCluster) {
  auto bestandsnaam = [this](TSuperCluster ASuperCluster) -> const std::string& {
    switch (ASuperCluster) {
      case SuperCluster_X:
        return FBestandsnaam_Dynamisch_X;
      case SuperCluster_Y:
        return FBestandsnaam_Dynamisch_Y;
      case SuperCluster_Z:
        return FBestandsnaam_Dynamisch_Z;
    }
    throw Exception("Invalid supercluster");
  };

  // Any failure, from an unreadable file to memory running out, means there
  // is no usable tree; rows appended before it stay but are never walked.
  try {
    const TextLines InhoudBestand = LoadFromFile(bestandsnaam(SuperCluster));
    auto after_header = InhoudBestand.begin();
    if (after_header != InhoudBestand.end()) ++after_header;  // the header is never read
    // One field past seven tells a row from any other line, so a line of a
    // million commas is never split into a million fields.
    auto split = [](std::string_view line) { return DelimitedText(line, ',', '"', 8); };
    // Counted first, the rows take one allocation: an array grown row by row
    // holds its old and its new storage at once, up to twice the rows.
    const auto rows = std::count_if(after_header, InhoudBestand.end(),
                                    [&](std::string_view line) { return split(line).size() == 7; });
    Dynamische_Items.reserve(Dynamische_Items.size() + rows);
    for (auto line = after_header; line != InhoudBestand.end(); ++line) {
      const std::vector<std::string> Regel = split(*line);
      if (Regel.size() != 7) continue;
      Dynamische_Items.push_back(
          TDynamische{Regel[0], Regel[1], Regel[2], Regel[3], Regel[4], Regel[5], StrToIntDef(Regel[6], -1)});
    }
  } catch (...) {
    return false;
  }
  return true;
}
