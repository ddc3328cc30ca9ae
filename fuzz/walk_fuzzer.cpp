// The dynamic route on an arbitrary, mostly malformed tree, with a user whose
// answers, Backs and Closes come from the input too. Input layout:
//   byte 0        the number of rows, modulo 48;
//   4 bytes a row node_id, node_inhoud, ernst and node_id_uit, each an index
//                 into the small tables below (so ids meet, items repeat);
//   the rest      one scripted step per byte, after which the user closes.
// The walk must end after no more questions than the script has steps, with
// a type code, "FAILED", or nothing after a Close; every answer stays a
// severity or -1. Reading outside the tree is left to the sanitizers and the
// checked standard containers; a test failure of the scripted user aborts.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "honos_plus_test_peer.h"
#include "require.h"
#include "scripted_application.h"
#include "scripted_user.h"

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

void ReadTree(Input& input, std::vector<TDynamische>& rows) {
  const int count = input.Next() % 48;
  for (int i = 0; i < count; ++i) {
    TDynamische row{"20210101", "", Pick(kNodeIds, input.Next()), Pick(kInhoud, input.Next()),
                    Pick(kErnst, input.Next()), Pick(kNodeIds, input.Next()), 1};
    rows.push_back(row);
  }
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
  ScriptedApplication app;
  THonosPlus engine;
  THonosPlusTestPeer peer(engine);
  FakeRadioGroup group;
  FakePanel panel;
  FakeButton back;
  ScriptedUser user(app, group, engine);

  Input input(data, size);
  ReadTree(input, peer.dynamische_items());
  const int steps = ReadScript(input, user);
  peer.AntwoordenWissen();
  peer.DoeHonosDynamisch(group, panel, back);

  Require(static_cast<int>(user.asked().size()) <= steps, "no more questions than scripted steps");
  const std::string& result = peer.voorgesteld();
  Require(result.starts_with("ZT") || result == "FAILED" || (result.empty() && peer.close_request()),
          "the walk ends with a type code, FAILED or a Close");
  Require(peer.route_doorlopen() && peer.dynamische_route(), "the walk is recorded as run");
  Require(!peer.tree_index().has_value(), "the index lives only during the walk");
  for (int item = 1; item <= 19; ++item) {
    Require(peer.answers()[item] >= -1 && peer.answers()[item] <= 4, "answers are severities or -1");
  }
  return 0;
}
