#pragma once

// An engine in the state after a completed route with given answers, and a
// result list in the state after the user selected an entry, for the diagram
// tests and the diagram benchmark.

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "engine/result_list.h"
#include "fake_controls.h"
#include "fixture_trees.h"
#include "questionnaire_session.h"
#include "tables/codes.h"

/// Severities of HV01..HV19; -1 = no answer.
using Answers = std::array<int, 19>;

/// An engine after a dynamic route that asked exactly the answered items of
/// `answers`, in number order, and ended at a care demand type. A completed
/// route always has an answer, so at least one item must have one.
class CompletedRoute {
 public:
  explicit CompletedRoute(const Answers& answers) : tree_(Padded(Chain(AnsweredItems(answers), "ZT01"))) {
    run_.app.draws = {50};
    run_.user.Choose(kDynamisch);
    for (int ernst : answers) {
      if (ernst >= 0) run_.user.Choose(ernst);
    }
    run_.DoeHonos(SuperCluster_X);
    if (!run_.user.done()) throw std::logic_error("the route did not ask every answered item");
  }

  THonosPlus& engine() { return run_.engine; }

 private:
  static std::vector<std::string> AnsweredItems(const Answers& answers) {
    std::vector<std::string> items;
    for (int item = 1; item <= 19; ++item) {
      if (answers[item - 1] >= 0) items.push_back(BuildCode("HV", item));
    }
    if (items.empty()) throw std::invalid_argument("a completed route has an answer");
    return items;
  }

  FixtureTree tree_;
  Session run_{tree_.ForEverySupercluster()};
};

/// Appends an entry carrying `code` and selects it.
inline void AddSelectedEntry(FakeComboBox& list, const std::string& code) {
  auto entry = std::make_unique<TStringObject>();
  entry->StringValue = code;
  list.AddItem(code, std::move(entry));
  list.item_index = list.Count() - 1;
}
