#pragma once

// Reading a fuzzer's input as a made-up decision tree and as the script of a
// user who answers, goes back and closes. A fuzzer includes it once: it also
// holds the fuzzer's initialisation.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixture_trees.h"
#include "require.h"
#include "scripted_user.h"

/// Run by libFuzzer before the first input: from then on every gtest failure,
/// such as the scripted user's when a question finds the script empty, stops
/// the fuzzer as a crash, so that libFuzzer keeps the input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  class AbortOnTestFailure : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
      Require(!result.failed(), result.summary());
    }
  };
  ::testing::UnitTest::GetInstance()->listeners().Append(new AbortOnTestFailure);
  return 0;
}

/// The input's bytes in order; past its end every byte reads as 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return pos_ >= size_; }
  std::uint8_t Next() { return AtEnd() ? 0 : data_[pos_++]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

/// A row count (modulo `max_rows`), then four bytes a row: node_id,
/// node_inhoud, ernst and node_id_uit, each an index into small tables, so
/// that ids meet and items repeat; among them are malformed values.
inline Tree ReadTree(Input& input, int max_rows) {
  static constexpr std::array<const char*, 8> kNodeIds = {"0", "1.1", "1.2", "1.3", "2.1", "2.2", "onbekend", ""};
  static constexpr std::array<const char*, 16> kContents = {"HV04", "HV02", "HV17", "HV19", "ZT19", "ZT11",
                                                            "ZT",   "",     "zt11", "Z",    "HV20", "HV00",
                                                            "HV4",  "HV0x", "HV 4", "ZT1"};
  static constexpr std::array<const char*, 8> kSeverities = {"0", "1", "2", "3", "4", "", "02", " 2"};
  auto pick = [&input](const auto& table) { return std::string(table[input.Next() % table.size()]); };
  Tree rows;
  const int count = input.Next() % max_rows;
  for (int i = 0; i < count; ++i) {
    std::string node_id = pick(kNodeIds);
    std::string contents = pick(kContents);
    std::string ernst = pick(kSeverities);
    rows.push_back(Row(node_id, contents, ernst, pick(kNodeIds)));
  }
  return rows;
}

/// What the user does at one question, once any waiting is over.
struct Action {
  enum Kind { kChoose, kBack, kClose, kChooseAndBack, kChooseThenBack, kChooseThenClose };
  Kind kind;
  int value;  // the answer chosen, 0..4
};

/// Scripts one step per remaining byte for `user`, then a Close, so that no
/// question finds the script empty. Returns the actions in order, without
/// the waits, the final Close included: the n-th question the user sees gets
/// the n-th action.
inline std::vector<Action> ReadScript(Input& input, ScriptedUser& user) {
  std::vector<Action> actions;
  while (!input.AtEnd()) {
    const std::uint8_t byte = input.Next();
    const int value = (byte / 8) % 5;
    switch (byte % 8) {
      case 0:
      case 1:
      case 2:
        user.Choose(value);
        actions.push_back({Action::kChoose, value});
        break;
      case 3:
        user.Back();
        actions.push_back({Action::kBack, 0});
        break;
      case 4:
        user.Close();
        actions.push_back({Action::kClose, 0});
        break;
      case 5:
        user.ChooseAndBack(value);
        actions.push_back({Action::kChooseAndBack, value});
        break;
      case 6:
        user.ChooseThenBackInPause(value);
        actions.push_back({Action::kChooseThenBack, value});
        break;
      default:
        if (byte / 40 % 2 == 0) {
          user.ChooseThenCloseInPause(value);
          actions.push_back({Action::kChooseThenClose, value});
        } else {
          user.Wait(1 + value);
        }
    }
  }
  user.Close();
  actions.push_back({Action::kClose, 0});
  return actions;
}
