#include "app/frame_drag.h"

#include <gtest/gtest.h>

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
  enum Kind { kPress, kRelease, kGrab, kUngrab, kAnnounce, kChange, kOwn, kPoll } kind;
  int at;
  WindowPlace place = {};
};

Report Press(int at) { return {Report::kPress, at}; }
Report Release(int at) { return {Report::kRelease, at}; }
Report Grab(int at) { return {Report::kGrab, at}; }
Report Ungrab(int at) { return {Report::kUngrab, at}; }
Report Announce(int at) { return {Report::kAnnounce, at}; }
Report Change(int at, WindowPlace place) { return {Report::kChange, at, place}; }
Report Own(int at) { return {Report::kOwn, at}; }
Report Poll(int at, WindowPlace place) { return {Report::kPoll, at, place}; }

struct Scenario {
  std::string name;
  std::vector<Report> reports;
  std::vector<FrameDrag::Drag> drags;  // every drag reported, in order
};

// Feeds the reports and returns every drag reported.
std::vector<FrameDrag::Drag> Replay(const std::vector<Report>& reports) {
  FrameDrag drag(kStart);
  std::vector<FrameDrag::Drag> ended;
  const Clock::time_point zero{};
  for (const Report& report : reports) {
    const Clock::time_point now = zero + std::chrono::milliseconds(report.at);
    switch (report.kind) {
      case Report::kPress: drag.Began(FrameDrag::kButton); break;
      case Report::kRelease: drag.Ended(FrameDrag::kButton, now); break;
      case Report::kGrab: drag.Began(FrameDrag::kKeyboardGrab); break;
      case Report::kUngrab: drag.Ended(FrameDrag::kKeyboardGrab, now); break;
      case Report::kAnnounce: drag.Announced(now); break;
      case Report::kChange: drag.Changed(now, report.place); break;
      case Report::kOwn: drag.OwnChange(now); break;
      case Report::kPoll:  // as the window does: only while a drag may be ending
        if (!drag.Polling()) break;
        if (auto ended_now = drag.Poll(now, report.place)) ended.push_back(*ended_now);
        break;
    }
  }
  return ended;
}

// The drags from kStart to `after`, and from there on.
std::vector<FrameDrag::Drag> Drags(std::vector<WindowPlace> afters) {
  std::vector<FrameDrag::Drag> drags;
  SizingRect before = kStart.Outer;
  for (const WindowPlace& after : afters) {
    drags.push_back({before, after.Outer});
    before = after.Outer;
  }
  return drags;
}

const auto kNone = Drags({});

TEST(FrameDrag, ToldFromTheOrderOfTheReports) {
  const Scenario scenarios[] = {
      {"the frame follows the pointer",
       {Press(0), Change(10, kNarrower), Change(20, kNarrowerStill), Release(30), Poll(70, kNarrowerStill),
        Poll(110, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"the whole drag reported before the program got to any of it",
       {Press(0), Change(0, kNarrowerStill), Release(0), Poll(40, kNarrowerStill), Poll(80, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"an outline, the window sized on the release",
       {Press(0), Release(300), Change(310, kNarrower), Poll(350, kNarrower), Poll(390, kNarrower)},
       Drags({kNarrower})},
      {"an outline answered too late",
       {Press(0), Release(300), Poll(340, kStart), Change(300 + 501, kNarrower)},
       kNone},
      {"not over while the window still changes",
       {Press(0), Change(10, kNarrower), Release(20), Poll(60, kNarrower), Poll(100, kNarrowerStill),
        Poll(140, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"a second press while settling goes on with the same drag",
       {Press(0), Change(10, kNarrower), Release(20), Press(30), Change(40, kNarrowerStill), Release(50),
        Poll(90, kNarrowerStill), Poll(130, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"a move of the window by its title bar",
       {Press(0), Change(10, kMoved), Release(20), Poll(60, kMoved), Poll(600, kMoved)},
       kNone},
      {"a drag out and back to the same size",
       {Press(0), Change(10, kNarrower), Change(20, kStart), Release(30), Poll(70, kStart), Poll(110, kStart)},
       kNone},
      {"the program's own size right after a click",
       {Press(0), Release(10), Own(20), Change(30, kNarrower), Poll(70, kNarrower), Poll(110, kNarrower)},
       kNone},
      {"another program's size with no button involved",
       {Change(0, kNarrower), Change(10, kNarrowerStill)},
       kNone},
      {"maximised by a double click on the title bar",
       {Press(0), Release(10), Press(90), Release(100), Change(110, kMaximised), Poll(150, kMaximised),
        Poll(190, kMaximised)},
       kNone},
      {"restored from maximised by a double click",
       {Change(0, kMaximised), Press(10), Release(20), Change(30, kStart), Poll(70, kStart), Poll(110, kStart)},
       kNone},

      // The keyboard: the window menu's size command grabs it until Return.
      {"a resize by the keyboard",
       {Grab(0), Change(400, kNarrower), Change(800, kNarrowerStill), Ungrab(1200), Poll(1240, kNarrowerStill),
        Poll(1280, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"the size command left without a change of size",
       {Grab(0), Ungrab(1000), Poll(1040, kStart), Poll(1600, kStart)},
       kNone},
      {"a resize by the keyboard whose last size comes after Return",
       {Grab(0), Change(400, kNarrower), Ungrab(800), Change(810, kNarrowerStill), Poll(850, kNarrowerStill),
        Poll(890, kNarrowerStill)},
       Drags({kNarrowerStill})},

      // Announcements of resize steps: all that a Wayland compositor shows.
      {"a drag known only by announcements, not over while they come",
       {Announce(0), Change(5, kNarrower), Poll(45, kNarrower), Poll(85, kNarrower), Announce(100),
        Change(105, kNarrowerStill), Poll(145, kNarrowerStill), Poll(185, kNarrowerStill),
        Poll(605, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"one step whose announcement is read after its change",
       {Change(0, kNarrower), Announce(5), Poll(45, kNarrower), Poll(510, kNarrower)},
       Drags({kNarrower})},
      {"another program's size long before an announcement",
       {Change(0, kNarrower), Announce(600), Poll(640, kNarrower), Poll(1200, kNarrower)},
       kNone},
      {"a pause in a drag known only by announcements is its end, and the rest a drag of its own",
       {Announce(0), Change(5, kNarrower), Poll(45, kNarrower), Poll(510, kNarrower), Announce(2000),
        Change(2005, kNarrowerStill), Poll(2045, kNarrowerStill), Poll(2510, kNarrowerStill)},
       Drags({kNarrower, kNarrowerStill})},
      {"announcements with the button held end with the release",
       {Press(0), Announce(5), Change(10, kNarrower), Release(30), Poll(70, kNarrower), Poll(110, kNarrower)},
       Drags({kNarrower})},
      {"what the window manager announces of the program's own size",
       {Own(0), Announce(5), Change(10, kNarrower), Poll(50, kNarrower), Poll(600, kNarrower)},
       kNone},
      {"the program's own size, then an announcement claims no change",
       {Own(0), Change(10, kNarrower), Announce(600), Poll(640, kNarrower), Poll(1200, kNarrower)},
       kNone},
      {"maximised with an announcement",
       {Announce(0), Change(10, kMaximised), Poll(50, kMaximised), Poll(510, kMaximised)},
       kNone},
  };
  for (const Scenario& scenario : scenarios) {
    const std::vector<FrameDrag::Drag> ended = Replay(scenario.reports);
    ASSERT_EQ(ended.size(), scenario.drags.size()) << scenario.name;
    for (std::size_t i = 0; i < ended.size(); ++i) {
      EXPECT_EQ(ended[i].Before, scenario.drags[i].Before) << scenario.name << ", drag " << i;
      EXPECT_EQ(ended[i].After, scenario.drags[i].After) << scenario.name << ", drag " << i;
    }
  }
}

TEST(FrameDrag, StopsPollingOnceNoDragCanEnd) {
  FrameDrag drag(kStart);
  EXPECT_FALSE(drag.Polling());
  drag.Began(FrameDrag::kButton);
  EXPECT_FALSE(drag.Polling()) << "the release ends a drag, not a poll";
  const Clock::time_point released{};
  drag.Ended(FrameDrag::kButton, released);
  EXPECT_TRUE(drag.Polling()) << "a window manager may still size the window";
  drag.Poll(released + FrameDrag::kAfterEvidence + 1ms, kStart);
  EXPECT_FALSE(drag.Polling());
  drag.Announced(released + 2s);
  EXPECT_TRUE(drag.Polling()) << "an announced step may still come";
}

}  // namespace
