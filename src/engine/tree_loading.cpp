// Loading the decision tree of the run's supercluster into Dynamische_Items:
// the built-in tree, or the supercluster's CSV tree file when the built-in one
// is too small to be real.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/honos_plus.h"
#include "platform/delimited_text.h"
#include "platform/exception.h"
#include "platform/str_to_int.h"
#include "platform/text_file.h"

bool THonosPlus::VulDynamischeItems(TSuperCluster SuperCluster) {
  if (VulDynamischeItemsUitGeheugen(SuperCluster)) return true;
  return VulDynamischeItemsUitBestand(SuperCluster);
}

bool THonosPlus::VulDynamischeItemsUitGeheugen(TSuperCluster SuperCluster) {
  auto geefLengte = [this](TSuperCluster ASuperCluster) {
    switch (ASuperCluster) {
      case SuperCluster_X:
      case SuperCluster_Y:
      case SuperCluster_Z:
        return FBuiltInTrees[ASuperCluster]->Length();
    }
    return 0;
  };
  auto geefDynamischeWaarde = [this](TSuperCluster ASuperCluster, int regelnr) {
    switch (ASuperCluster) {
      case SuperCluster_X:
      case SuperCluster_Y:
      case SuperCluster_Z:
        return FBuiltInTrees[ASuperCluster]->Row(regelnr);
    }
    throw Exception("Invalid supercluster");
  };

  // Emplacing a BuiltInRow builds geefDynamischeWaarde's row right in the array's
  // storage, without a temporary row to move and destroy; that saves about a
  // third of the time a tree of a hundred thousand rows takes.
  struct BuiltInRow {
    const decltype(geefDynamischeWaarde)& waarde;
    TSuperCluster supercluster;
    int regelnr;
    operator TDynamische() const { return waarde(supercluster, regelnr); }
  };

  // A built-in tree this small is a placeholder: the file holds the real one.
  const int lengte = geefLengte(SuperCluster);
  if (lengte < 100) return false;
  Dynamische_Items.reserve(Dynamische_Items.size() + lengte);
  for (int i = 0; i < lengte; ++i) Dynamische_Items.emplace_back(BuiltInRow{geefDynamischeWaarde, SuperCluster, i});
  return true;
}

bool THonosPlus::VulDynamischeItemsUitBestand(TSuperCluster SuperCluster) {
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
