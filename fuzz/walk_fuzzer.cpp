// The dynamic route on an arbitrary, mostly malformed tree, with a user whose
// answers, Backs and Closes come from the input too. Input layout:
//   byte 0        the number of rows, modulo 48;
//   4 bytes a row node_id, node_inhoud, ernst and node_id_uit, each an index
//                 into the small tables below (so ids meet, items repeat);
//   the rest      one scripted step per byte, after which the user closes.
// The tree is the built-in tree of the run, padded with leaves that no edge
// reaches; the user takes the dynamic route. The walk must end after no more
// questions than the script has steps, with a type code, "FAILED" (the full
// route then follows) or nothing after a Close; every answer stays a
// severity or -1. Reading outside the tree is left to the sanitizers and the
// checked standard containers; a test failure of the scripted user aborts.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fixture_trees.h"
#include "questionnaire_session.h"
#include "require.h"

namespace {

constexpr std::array<const char*, 8> kNodeIds = {"0", "1.1", "1.2", "1.3", "2.1", "2.2", "onbekend", ""};
constexpr std::array<const char*, 16> kInhoud = {"HV04", "HV02", "HV17", "HV19", "ZT19", "ZT11", "ZT",   "",
                                                 "zt11", "Z",    "HV20", "HV00", "HV4",  "HV0x", "HV 4", "ZT1"};
constexpr std::array<const char*, 8> kErnst = {"0", "1", "2", "3", "4", "", "02", " 2"};

template <std::size_t N>
std::string Pick(const std::array<const char*, N>& table, std::uint8_t byte) {
  return table[byte % N];
}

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

Tree ReadTree(Input& input) {
  Tree rows;
  const int count = input.Next() % 48;
  for (int i = 0; i < count; ++i) {
    TDynamische row{"20210101", "", Pick(kNodeIds, input.Next()), Pick(kInhoud, input.Next()),
                    Pick(kErnst, input.Next()), Pick(kNodeIds, input.Next()), 1};
    rows.push_back(row);
  }
  return rows;
}

// Returns the number of steps scripted, the final Close included.
int ReadScript(Input& input, ScriptedUser& user) {
  int steps = 0;
  for (; !input.AtEnd(); ++steps) {
    const std::uint8_t byte = input.Next();
    const int value = (byte / 8) % 5;
    switch (byte % 8) {
      case 0:
      case 1:
      case 2:
        user.Choose(value);
        break;
      case 3:
        user.Back();
        break;
      case 4:
        user.Close();
        break;
      case 5:
        user.ChooseAndBack(value);
        break;
      case 6:
        user.ChooseThenBackInPause(value);
        break;
      default:
        if (byte / 40 % 2 == 0) {
          user.ChooseThenCloseInPause(value);
        } else {
          user.Wait(1 + value);
        }
    }
  }
  user.Close();
  return steps + 1;
}

class AbortOnTestFailure : public ::testing::EmptyTestEventListener {
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    Require(!result.failed(), result.summary());
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::testing::UnitTest::GetInstance()->listeners().Append(new AbortOnTestFailure);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const FixtureTree tree(Padded(ReadTree(input)));
  Session run(tree.ForEverySupercluster());
  run.app.draws = {50};
  run.user.Choose(kDynamisch);
  const int steps = 1 + ReadScript(input, run.user);
  run.DoeHonos(SuperCluster_Z);

  Require(static_cast<int>(run.user.asked().size()) <= steps, "no more questions than scripted steps");
  const bool failed = run.app.messages == std::vector<std::string>{kFailedMessage};
  Require(failed || run.app.messages.empty(), "no message but the FAILED one");
  const bool closed = !run.PaintsResult();
  const Session::Confirmation confirmation = run.Confirm();
  const std::string& result = confirmation.record.Gesuggereerd_Zorgvraagtype;
  Require(failed || (confirmation.dynamic && (result.starts_with("ZT") || (result.empty() && closed))),
          "the walk ends with a type code, FAILED or a Close");
  for (int item = 1; item <= 19; ++item) {
    const int answer = confirmation.record.Ernsten[item];
    Require(answer >= -1 && answer <= 4, "answers are severities or -1");
  }
  return 0;
}
