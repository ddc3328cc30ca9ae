/*
 * Tests two lookups over a TreeIndex built from SmallTree with rows appended after it.
 * GeefDynamische finds a node's row for a given severity, and GeefZorgvraagtyperingResultaat
 * reports the result a node leads to. The appended rows show which of several rows for one node
 * each lookup uses.
 */
#include "engine/tree_index.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixture_trees.h"

namespace {

// The appended row for ("1.3", 4) comes later, so the fixture's row is returned. Severity is
// compared as text, so "02" and " 2" miss 2. A node with no matching row, or absent from the tree,
// gives a row whose node_id is empty.
TEST(TreeLookups, GeefDynamischeTakesTheFirstMatchAndComparesSeverityAsText) {
  Tree tree = SmallTree();
  tree.push_back(Row("1.3", "HV09", "4", "later"));  // a second row for ("1.3", 4)
  tree.push_back(Row("7.1", "HV01", "02", "x"));
  tree.push_back(Row("7.1", "HV01", " 2", "x"));
  const TreeIndex index(tree);
  TDynamische found = GeefDynamische(index, "1.3", 4);
  EXPECT_EQ(found.node_inhoud, "HV02");
  EXPECT_EQ(found.node_id_uit, "2.5");
  EXPECT_EQ(found.Ingangsdatum, "20210101");
  EXPECT_EQ(GeefDynamische(index, "7.1", 2).node_id, "") << "\"02\" and \" 2\" are not severity 2";
  EXPECT_EQ(GeefDynamische(index, "1.2", 0).node_id, "") << "a leaf row matches no severity";
  EXPECT_EQ(GeefDynamische(index, "9.9", 0).node_id, "");
}

// Only a node's first row counts, so "1.2" keeps ZT18 despite its later ZT11 row. Nodes absent
// from the tree give "". A first row holding a lower-case code, a bare "Z" or an HV code gives
// "FAILED".
TEST(TreeLookups, LeafTestLooksAtTheFirstRowOfTheNode) {
  Tree tree = SmallTree();
  tree.push_back(Row("3.1", "zt19"));
  tree.push_back(Row("3.2", "Z"));
  tree.push_back(Row("3.3", "HV05"));
  tree.push_back(Row("1.2", "ZT11"));  // a later row of a node is never examined
  const TreeIndex index(tree);
  const std::map<std::string, std::string> cases = {
      {"0", ""},          {"1.3", ""},       {"9.9", ""},       {"1.2", "ZT18"},  {"1.1", "FAILED"},
      {"3.1", "FAILED"},  {"3.2", "FAILED"}, {"3.3", "FAILED"}, {"2.1", "ZT21"},
  };
  for (const auto& [node, result] : cases) {
    EXPECT_EQ(GeefZorgvraagtyperingResultaat(index, node), result) << node;
  }
}

}  // namespace
