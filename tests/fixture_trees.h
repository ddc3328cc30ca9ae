#pragma once

// Decision trees made up for a test and handed to the engine in place of the
// built-in ones, and the helpers that write their rows.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tree_loading.h"
#include "tables/dynamic_trees.h"

using Tree = std::vector<TDynamische>;

inline TDynamische Row(const std::string& id, const std::string& content, const std::string& ernst = "",
                       const std::string& uit = "") {
  return {"20210101", "", id, content, ernst, uit, 1};
}

/// Appends a question node asking `item`: severity i leads to targets[i]; an
/// empty target leaves that severity without an edge row.
inline void AddQuestion(Tree& tree, const std::string& id, const std::string& item,
                        const std::array<std::string, 5>& targets) {
  for (int i = 0; i <= 4; ++i) {
    if (!targets[i].empty()) tree.push_back(Row(id, item, std::to_string(i), targets[i]));
  }
}

/// A path that asks `items` in order, every severity leading to the next
/// question, and then a leaf holding `leaf` (a type code, or empty).
inline Tree Chain(const std::vector<std::string>& items, const std::string& leaf) {
  Tree tree;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string id = i == 0 ? "0" : "c" + std::to_string(i);
    const std::string next = "c" + std::to_string(i + 1);
    AddQuestion(tree, id, items[i], {next, next, next, next, next});
  }
  tree.push_back(Row("c" + std::to_string(items.size()), leaf));
  return tree;
}

/// The root asks HV04: 0 ends without a suggestion, 1 gives ZT18, 2 goes on to
/// HV02 ("1.3"), whose severity 0 gives ZT21.
inline Tree SmallTree() {
  Tree tree;
  AddQuestion(tree, "0", "HV04", {"1.1", "1.2", "1.3", "1.4", "1.5"});
  tree.push_back(Row("1.1", ""));
  tree.push_back(Row("1.2", "ZT18"));
  AddQuestion(tree, "1.3", "HV02", {"2.1", "2.2", "2.3", "2.4", "2.5"});
  tree.push_back(Row("1.4", "ZT19"));
  tree.push_back(Row("1.5", "ZT20"));
  tree.push_back(Row("2.1", "ZT21"));
  for (const char* id : {"2.2", "2.3", "2.4", "2.5"}) tree.push_back(Row(id, ""));
  return tree;
}

/// `tree` with leaves that no edge leads to appended up to 100 rows: a
/// built-in tree of fewer rows counts as a placeholder and is not walked.
inline Tree Padded(Tree tree) {
  for (int i = 0; tree.size() < 100; ++i) tree.push_back(Row("unused." + std::to_string(i), ""));
  return tree;
}

/// A built-in tree table holding `rows`; no field may hold a comma or a line break.
class FixtureTree {
 public:
  explicit FixtureTree(const Tree& rows)
      : text_(Text(rows)), starts_(Starts(text_)), table_(text_.c_str(), starts_.data(), static_cast<int>(rows.size())) {}
  FixtureTree(const FixtureTree&) = delete;
  FixtureTree& operator=(const FixtureTree&) = delete;

  const TreeTable& Table() const { return table_; }
  /// This tree as the built-in tree of every supercluster.
  TreeTables ForEverySupercluster() const { return {&table_, &table_, &table_}; }

 private:
  static std::string Text(const Tree& rows) {
    std::string text;
    for (const TDynamische& row : rows) {
      for (const std::string* field : {&row.Ingangsdatum, &row.Einddatum, &row.node_id, &row.node_inhoud, &row.ernst,
                                       &row.node_id_uit}) {
        if (field->find_first_of(",\n") != std::string::npos) throw std::invalid_argument(*field);
        text += *field + ",";
      }
      text += std::to_string(row.Mutatie) + "\n";
    }
    return text;
  }
  static std::vector<std::uint32_t> Starts(const std::string& text) {
    std::vector<std::uint32_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') starts.push_back(static_cast<std::uint32_t>(i + 1));
    }
    return starts;
  }

  std::string text_;
  std::vector<std::uint32_t> starts_;
  TreeTable table_;
};
