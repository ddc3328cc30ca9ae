#pragma once

// Loading the decision tree of a run's supercluster: its built-in tree, or
// the supercluster's CSV tree file when the built-in one is too small to be
// real.

#include <array>
#include <string>
#include <vector>

#include "engine/super_cluster.h"

struct TDynamische;
class TreeTable;

/// Built-in decision trees, one per supercluster, indexed by TSuperCluster.
using TreeTables = std::array<const TreeTable*, 3>;

/// The program's own trees, built from data/.
TreeTables BuiltInTrees();

class TreeLoader {
 public:
  /// A loader with no rows and no file names that takes the built-in trees
  /// from `trees`; each of them must outlive it.
  explicit TreeLoader(const TreeTables& trees);
  ~TreeLoader();
  TreeLoader(const TreeLoader&) = delete;
  TreeLoader& operator=(const TreeLoader&) = delete;

  /// Appends the tree of `SuperCluster` to the rows: the built-in tree when it
  /// has at least 100 rows (a smaller one is a placeholder), else the rows of
  /// the supercluster's file. False when the file had to be read and could
  /// not be; rows appended before such a failure stay.
  bool VulDynamischeItems(TSuperCluster SuperCluster);

  /// The rows loaded so far, in table or file order.
  const std::vector<TDynamische>& Rows() const { return Dynamische_Items; }

  const std::string& Bestandsnaam_Dynamisch_X() const { return FBestandsnaam_Dynamisch_X; }
  const std::string& Bestandsnaam_Dynamisch_Y() const { return FBestandsnaam_Dynamisch_Y; }
  const std::string& Bestandsnaam_Dynamisch_Z() const { return FBestandsnaam_Dynamisch_Z; }
  void SetBestandsnaam_Dynamisch_X(const std::string& name) { FBestandsnaam_Dynamisch_X = name; }
  void SetBestandsnaam_Dynamisch_Y(const std::string& name) { FBestandsnaam_Dynamisch_Y = name; }
  void SetBestandsnaam_Dynamisch_Z(const std::string& name) { FBestandsnaam_Dynamisch_Z = name; }

 private:
  bool VulDynamischeItemsUitBestand(TSuperCluster SuperCluster);
  bool VulDynamischeItemsUitGeheugen(TSuperCluster SuperCluster);

  TreeTables FBuiltInTrees;
  std::vector<TDynamische> Dynamische_Items;
  std::string FBestandsnaam_Dynamisch_Z;
  std::string FBestandsnaam_Dynamisch_X;
  std::string FBestandsnaam_Dynamisch_Y;
};
