#pragma once

// Puts an engine in the state after a completed route, and a result list in
// the state after the user selected an entry, for the diagram tests.

#include <array>
#include <memory>
#include <string>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "honos_plus_test_peer.h"

/// Severities of HV01..HV19; -1 = no answer.
using Answers = std::array<int, 19>;

inline void CompleteRoute(THonosPlus& engine, const Answers& answers) {
  THonosPlusTestPeer peer(engine);
  for (int item = 1; item <= 19; ++item) peer.answers()[item] = answers[item - 1];
  peer.route_doorlopen() = true;
}

/// Appends an entry carrying `code` and selects it.
inline void AddSelectedEntry(FakeComboBox& list, const std::string& code) {
  auto entry = std::make_unique<TStringObject>();
  entry->StringValue = code;
  list.AddItem(code, std::move(entry));
  list.item_index = list.Count() - 1;
}
