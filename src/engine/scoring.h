#pragma once

// The full route's scoring model. Each care demand type of the run's
// supercluster scores its constant plus, for every answered item, the
// coefficient of that item and severity; red rules exclude types. A type's
// percentage is e to its score over the sum of that for every strictly
// positive score, times 100.

#include <string>

#include "engine/answers.h"
#include "engine/bounded_array.h"
#include "engine/super_cluster.h"

/// Per-type values, indexed by the care demand type number 1..21 (9 is never a type).
using PerType = BoundedArray<double, 1, 21>;

/// The scoring of one set of answers.
struct TScores {
  /// -1.0 marks a type that takes no part: of another supercluster, slot 9,
  /// or excluded by a red rule.
  PerType Zorgvraagtype_som_score;
  /// 0 for a type whose score is not strictly positive; -1.0 for every type
  /// when no score is.
  PerType Zorgvraagtype_percentage;
};

/// Whether main group `Hoofdgroep` belongs to `SuperCluster`: it begins with
/// the supercluster's letter, case-sensitive, and is longer than that letter.
bool isCorrectSuperCluster(TSuperCluster SuperCluster, const std::string& Hoofdgroep);

/// Scores every care demand type for `SuperCluster` on `AntwoordErnsten`, in
/// which -1 marks an item that takes no part. Throws Exception when a red rule
/// names no item or type.
TScores BerekenScoresVolledigTraject(TSuperCluster SuperCluster, const PerItem& AntwoordErnsten);

/// The code of the type with the highest percentage, the lowest number on a
/// tie; empty when no type has a percentage.
std::string GeefHoogsteZorgvraagtype(const PerType& Zorgvraagtype_percentage);

/// The percentage of `Zorgvraagtype_code` as the result list shows it: at
/// most two decimals with the user's decimal separator, then "%"; "- %" when
/// the type has no percentage or the code names no slot "ZT01".."ZT21".
std::string GeefResultaatPercentageTekst(const PerType& Zorgvraagtype_percentage,
                                         const std::string& Zorgvraagtype_code);
