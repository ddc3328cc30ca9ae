#pragma once

// The result list: one entry per care demand type of the run's supercluster,
// each owning a TStringObject with its code, the suggestion marked " *" and
// preselected, and after the full route each type's percentage. Every reader
// of an entry's code takes it from that object, never from the entry text.

#include <optional>
#include <string>

#include "engine/scoring.h"
#include "engine/super_cluster.h"
#include "platform/controls.h"
#include "platform/object.h"

/// The object each result-list entry owns: the entry's care demand type code.
class TStringObject : public TObject {
 public:
  std::string StringValue;
};

/// The care demand type code that entry `index` of the list carries; none
/// when `index` names no entry or the entry carries no TStringObject.
std::optional<std::string> EntryCode(const TComboBox& ResultaatComboBox, int index);

/// Rebuilds the list: the types of `SuperCluster` in type order, each as
/// "<code>: <name> [<main group>]", followed by " (<percentage text>)" when
/// `Zorgvraagtype_percentage` is given (the full route ran last) and by " *"
/// for the type whose code is `VoorgesteldZorgvraagtype`.
void VulResultaatCombobox(TComboBox& ResultaatComboBox, TSuperCluster SuperCluster,
                          const PerType* Zorgvraagtype_percentage, const std::string& VoorgesteldZorgvraagtype);

/// Selects the entry whose code is `VoorgesteldZorgvraagtype`; the selection
/// stays as it is when no entry carries that code.
void ZetResultaatCombobox(TComboBox& ResultaatComboBox, const std::string& VoorgesteldZorgvraagtype);
