#include "app/frame_drag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = FrameDrag::Clock;

const WindowPlace kStart{{100, 50, 1050, 490}, true};
const WindowPlace kMoved{{120, 60, 1070, 500}, true};          // same size, elsewhere
const WindowPlace kNarrower{{100, 50, 900, 490}, true};        // right edge dragged in
const WindowPlace kNarrowerStill{{100, 50, 880, 490}, true};   // and further
const WindowPlace kMaximised{{0, 0, 1280, 1024}, false};

// One report to the recogniser, `at` milliseconds into the scenario.
struct Report {
  enum Kind { kPress, kRelease, kChange, kOwn, kPoll } kind;
  int at;
  WindowPlace place = {};
};

Report Press(int at) { return {Report::kPress, at}; }
Report Release(int at) { return {Report::kRelease, at}; }
Report Change(int at, WindowPlace place) { return {Report::kChange, at, place}; }
Report Own(int at) { return {Report::kOwn, at}; }
Report Poll(int at, WindowPlace place) { return {Report::kPoll, at, place}; }

struct Scenario {
  std::string name;
  std::vector<Report> reports;
  std::optional<SizingRect> after;  // the drag reported, from kStart; none when no drag counts
};

// Feeds the reports and returns every drag reported.
std::vector<FrameDrag::Drag> Replay(const std::vector<Report>& reports) {
  FrameDrag drag(kStart);
  std::vector<FrameDrag::Drag> ended;
  const Clock::time_point zero{};
  for (const Report& report : reports) {
    const Clock::time_point now = zero + std::chrono::milliseconds(report.at);
    switch (report.kind) {
      case Report::kPress: drag.Pressed(); break;
      case Report::kRelease: drag.Released(now); break;
      case Report::kChange: drag.Changed(now, report.place); break;
      case Report::kOwn: drag.OwnChange(); break;
      case Report::kPoll:
        EXPECT_TRUE(drag.Polling()) << "polled at " << report.at << " ms while no drag may be ending";
        if (auto ended_now = drag.Poll(now, report.place)) ended.push_back(*ended_now);
        break;
    }
  }
  return ended;
}

TEST(FrameDrag, ToldFromTheOrderOfTheReports) {
  const Scenario scenarios[] = {
      {"the frame follows the pointer",
       {Press(0), Change(10, kNarrower), Change(20, kNarrowerStill), Release(30), Poll(70, kNarrowerStill),
        Poll(110, kNarrowerStill)},
       kNarrowerStill.Outer},
      {"the whole drag reported before the program got to any of it",
       {Press(0), Change(0, kNarrowerStill), Release(0), Poll(40, kNarrowerStill), Poll(80, kNarrowerStill)},
       kNarrowerStill.Outer},
      {"an outline, the window sized on the release",
       {Press(0), Release(300), Change(310, kNarrower), Poll(350, kNarrower), Poll(390, kNarrower)},
       kNarrower.Outer},
      {"an outline answered too late",
       {Press(0), Release(300), Poll(340, kStart), Change(300 + 501, kNarrower)},
       std::nullopt},
      {"not over while the window still changes",
       {Press(0), Change(10, kNarrower), Release(20), Poll(60, kNarrower), Poll(100, kNarrowerStill),
        Poll(140, kNarrowerStill)},
       kNarrowerStill.Outer},
      {"a second press while settling goes on with the same drag",
       {Press(0), Change(10, kNarrower), Release(20), Press(30), Change(40, kNarrowerStill), Release(50),
        Poll(90, kNarrowerStill), Poll(130, kNarrowerStill)},
       kNarrowerStill.Outer},
      {"a move of the window by its title bar",
       {Press(0), Change(10, kMoved), Release(20), Poll(60, kMoved), Poll(600, kMoved)},
       std::nullopt},
      {"a drag out and back to the same size",
       {Press(0), Change(10, kNarrower), Change(20, kStart), Release(30), Poll(70, kStart), Poll(110, kStart)},
       std::nullopt},
      {"the program's own size right after a click",
       {Press(0), Release(10), Own(20), Change(30, kNarrower)},
       std::nullopt},
      {"another program's size with no button involved",
       {Change(0, kNarrower), Change(10, kNarrowerStill)},
       std::nullopt},
      {"maximised by a double click on the title bar",
       {Press(0), Release(10), Press(90), Release(100), Change(110, kMaximised), Poll(150, kMaximised),
        Poll(190, kMaximised)},
       std::nullopt},
      {"restored from maximised by a double click",
       {Change(0, kMaximised), Press(10), Release(20), Change(30, kStart), Poll(70, kStart), Poll(110, kStart)},
       std::nullopt},
  };
  for (const Scenario& scenario : scenarios) {
    const std::vector<FrameDrag::Drag> ended = Replay(scenario.reports);
    if (!scenario.after) {
      EXPECT_TRUE(ended.empty()) << scenario.name;
      continue;
    }
    ASSERT_EQ(ended.size(), 1u) << scenario.name;
    EXPECT_EQ(ended[0].Before, kStart.Outer) << scenario.name;
    EXPECT_EQ(ended[0].After, *scenario.after) << scenario.name;
  }
}

TEST(FrameDrag, StopsPollingOnceNoDragCanEnd) {
  FrameDrag drag(kStart);
  EXPECT_FALSE(drag.Polling());
  drag.Pressed();
  EXPECT_FALSE(drag.Polling()) << "the release ends a drag, not a poll";
  const Clock::time_point released{};
  drag.Released(released);
  EXPECT_TRUE(drag.Polling()) << "a window manager may still size the window";
  drag.Poll(released + FrameDrag::kAfterRelease + 1ms, kStart);
  EXPECT_FALSE(drag.Polling());
}

}  // namespace
