#pragma once

#include <cstdint>

/// The supercluster of a run, in the order of the window's choice. A care
/// demand type belongs to the supercluster whose letter X, Y or Z is the first
/// character of its main group (Hoofdgroep).
enum TSuperCluster : std::uint8_t { SuperCluster_X = 0, SuperCluster_Y = 1, SuperCluster_Z = 2 };
