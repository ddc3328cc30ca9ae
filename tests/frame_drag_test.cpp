/*
 * Checks FrameDrag, which takes in button and keyboard-grab starts and ends, announced resize
 * steps, input coming back, changes of the window's place, marks, draws, probe answers and the
 * program's own size changes. Through Poll it reports a Drag from the size before to the size
 * after, with the edge that moved, once a user's resize of the frame has ended. Replay feeds one
 * recogniser a timed script, polls only while Polling() allows, and sends a probe after each poll.
 * Moves, maximising, restoring, a drag back to the starting size and the program's own sizes are
 * expected to report no drag.
 */
#include "app/frame_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = FrameDrag::Clock;

// Rectangles read left, top, right, bottom, as the notes beside them bear out. kStart is 950 by
// 440, and kMoved adds 20 to both x values and 10 to both y values, which keeps that size.
const WindowPlace kStart{{100, 50, 1050, 490}, true};
const WindowPlace kMoved{{120, 60, 1070, 500}, true};          // same size, elsewhere
// Only the right value moves, from 1050 to 900 and then to 880; the correction scenario expects
// WMSZ_RIGHT as the edge of such a drag.
const WindowPlace kNarrower{{100, 50, 900, 490}, true};        // right edge dragged in
const WindowPlace kNarrowerStill{{100, 50, 880, 490}, true};   // and further
// Differs from the other places in its second field as well, and no scenario expects a drag into
// or out of it.
const WindowPlace kMaximised{{0, 0, 1280, 1024}, false};
// kNarrower as mutter leaves it when the program asks for a size while it
// drags the frame: the window as large as its frame was.
const WindowPlace kMangled{{100, 50, 900, 545}, true};

// One report to the recogniser, `at` milliseconds into the scenario.
struct Report {
  // One kind per FrameDrag call that Replay makes, plus kPoll, which also sends a probe.
  enum Kind { kPress, kRelease, kGrab, kUngrab, kAnnounce, kBack, kChange, kMark, kDrawn, kAnswer, kOwn, kPoll } kind;
  // Milliseconds after the clock's zero point; the order of the list, not this value, sets the
  // order of the calls.
  int at;
  // Read only for kChange and kPoll; every other kind leaves it value-initialised.
  WindowPlace place = {};
};

// Short builders for the scenario lists; only Change and Poll carry a place.
Report Press(int at) { return {Report::kPress, at}; }
Report Release(int at) { return {Report::kRelease, at}; }
Report Grab(int at) { return {Report::kGrab, at}; }
Report Ungrab(int at) { return {Report::kUngrab, at}; }
Report Announce(int at) { return {Report::kAnnounce, at}; }
Report Back(int at) { return {Report::kBack, at}; }
Report Change(int at, WindowPlace place) { return {Report::kChange, at, place}; }
Report Mark(int at) { return {Report::kMark, at}; }
Report Drawn(int at) { return {Report::kDrawn, at}; }
Report Answer(int at) { return {Report::kAnswer, at}; }
Report Own(int at) { return {Report::kOwn, at}; }
Report Poll(int at, WindowPlace place) { return {Report::kPoll, at, place}; }

// name labels each failure message, and drags is compared entry by entry with what Replay returns.
struct Scenario {
  std::string name;
  std::vector<Report> reports;
  std::vector<FrameDrag::Drag> drags;  // every drag reported, in order
};

// Feeds the reports and returns every drag reported.
std::vector<FrameDrag::Drag> Replay(const std::vector<Report>& reports) {
  // Every replay starts at kStart, the same point from which Drags chains its expected drags.
  FrameDrag drag(kStart);
  std::vector<FrameDrag::Drag> ended;
  // A default time point, so a report at 300 reaches the recogniser 300 ms after one at 0.
  const Clock::time_point zero{};
  for (const Report& report : reports) {
    const Clock::time_point now = zero + std::chrono::milliseconds(report.at);
    // kPoll makes two calls, or none while Polling() is false; every other kind makes exactly one
    // call.
    switch (report.kind) {
      // Press and Grab both go to Began and differ only in the source passed; Release and Ungrab
      // also pass the time they ended.
      case Report::kPress: drag.Began(FrameDrag::kButton); break;
      case Report::kRelease: drag.Ended(FrameDrag::kButton, now); break;
      case Report::kGrab: drag.Began(FrameDrag::kKeyboardGrab); break;
      case Report::kUngrab: drag.Ended(FrameDrag::kKeyboardGrab, now); break;
      case Report::kAnnounce: drag.Announced(now); break;
      // InputBack and Answered take no time; every other report passes one.
      case Report::kBack: drag.InputBack(); break;
      case Report::kChange: drag.Changed(now, report.place); break;
      case Report::kMark: drag.Marked(now); break;
      case Report::kDrawn: drag.Drawn(now); break;
      // In the scenario where Answer comes before any poll has sent a probe, no drag is expected
      // at all.
      case Report::kAnswer: drag.Answered(); break;
      case Report::kOwn: drag.OwnChange(now); break;
      case Report::kPoll:  // as the window does: only while a drag may be ending
        if (!drag.Polling()) break;
        // Drags come only out of Poll, and an empty result adds nothing.
        if (auto ended_now = drag.Poll(now, report.place)) ended.push_back(*ended_now);
        drag.ProbeDue(now);  // the probe goes out; an Answer report answers it
        break;
    }
  }
  // The drags are returned in the order Poll gave them.
  return ended;
}

// The drags from kStart to `after`, and from there on, each by the edges
// that moved.
std::vector<FrameDrag::Drag> Drags(std::vector<WindowPlace> afters) {
  // Each drag starts where the one before it ended. For example, Drags({kNarrower, kMangled})
  // gives kStart to kNarrower, then kNarrower to kMangled, each with the edge that DraggedEdge
  // finds.
  std::vector<FrameDrag::Drag> drags;
  SizingRect before = kStart.Outer;
  for (const WindowPlace& after : afters) {
    drags.push_back({before, after.Outer, DraggedEdge(before, after.Outer)});
    before = after.Outer;
  }
  return drags;
}

// No drag at all; with it, the size check requires Replay to report none.
const auto kNone = Drags({});

TEST(FrameDrag, ToldFromTheOrderOfTheReports) {
  // The scenarios fall into groups. Button drags are settled by polls, and keyboard resizes run
  // between grab and ungrab. Drags known only by announcements end when input comes back or a
  // probe is answered. Marks and draws tell where a release came, and corrections follow a mark
  // that was taken for one. Most polls come about 40 ms apart, while some come seconds later to
  // show that a long pause alone ends no drag. The outline scenario puts its change 501 ms after
  // the release and gets no drag. The first correction scenario spells out its drags, since both
  // keep kStart.Outer as Before, which Drags would not give.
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
      // It holds the pointer and the keyboard while it resizes the window.
      {"a drag known only by announcements, over when input comes back",
       {Announce(0), Change(5, kNarrower), Poll(45, kNarrower), Poll(85, kNarrower), Announce(100),
        Change(105, kNarrowerStill), Poll(145, kNarrowerStill), Back(300), Poll(340, kNarrowerStill),
        Poll(380, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"a pause in a drag known only by announcements is not its end",
       {Announce(0), Change(5, kNarrower), Poll(45, kNarrower), Poll(2000, kNarrower), Announce(2000),
        Change(2005, kNarrowerStill), Back(2300), Poll(2340, kNarrowerStill), Poll(2380, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"one step whose announcement is read after its change",
       {Change(0, kNarrower), Announce(5), Back(300), Poll(340, kNarrower), Poll(380, kNarrower)},
       Drags({kNarrower})},
      {"another program's size long before an announcement",
       {Change(0, kNarrower), Announce(600), Back(700), Poll(740, kNarrower), Poll(1200, kNarrower)},
       kNone},
      {"announcements with the button held end with the release",
       {Press(0), Announce(5), Change(10, kNarrower), Release(30), Poll(70, kNarrower), Poll(110, kNarrower)},
       Drags({kNarrower})},
      {"an announcement after the release: the release was the end",
       {Press(0), Change(10, kNarrower), Release(30), Announce(35), Poll(70, kNarrower), Poll(110, kNarrower)},
       Drags({kNarrower})},
      {"what the window manager announces of the program's own size",
       {Own(0), Announce(5), Change(10, kNarrower), Back(100), Poll(140, kNarrower), Poll(600, kNarrower)},
       kNone},
      {"the program's own size, then an announcement claims no change",
       {Own(0), Change(10, kNarrower), Announce(600), Back(700), Poll(740, kNarrower), Poll(1200, kNarrower)},
       kNone},
      {"maximised with an announcement",
       {Announce(0), Change(10, kMaximised), Back(100), Poll(140, kMaximised), Poll(180, kMaximised)},
       kNone},

      // kwin ignores a probe while it resizes the window and answers it after.
      {"the probe answered once the compositor has let go",
       {Announce(0), Change(5, kNarrower), Poll(45, kNarrower), Poll(300, kNarrower), Poll(560, kNarrower),
        Answer(570), Poll(600, kNarrower), Poll(640, kNarrower)},
       Drags({kNarrower})},
      {"an answer with no probe out",
       {Announce(0), Change(5, kNarrower), Answer(10), Poll(50, kNarrower), Poll(90, kNarrower)},
       kNone},
      {"the window manager's word on a step after the probe went out",
       {Announce(0), Change(5, kNarrower), Poll(300, kNarrower), Announce(310), Change(315, kNarrowerStill),
        Answer(316), Poll(356, kNarrowerStill), Poll(396, kNarrowerStill)},
       kNone},
      {"the same, the step read by a poll before its report",
       {Announce(0), Change(5, kNarrower), Poll(300, kNarrower), Announce(310), Poll(320, kNarrowerStill),
        Change(322, kNarrowerStill), Answer(323), Poll(360, kNarrowerStill), Poll(400, kNarrowerStill)},
       kNone},

      // mutter marks the window's place with each step, again once the
      // program has drawn it, whenever the pointer moves, and on the release.
      {"mutter's mark of a release straight out of the last move",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(20), Mark(70), Poll(110, kNarrower), Poll(1060, kNarrower),
        Poll(1080, kNarrower)},
       Drags({kNarrower})},
      {"mutter's mark of the release after the pointer rested",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(20), Poll(60, kNarrower), Mark(500), Poll(550, kNarrower),
        Poll(1500, kNarrower), Poll(1540, kNarrower)},
       Drags({kNarrower})},
      {"a move that changes nothing, the button held on for a second",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(20), Mark(400), Poll(440, kNarrower), Poll(1360, kNarrower),
        Poll(1390, kNarrower)},
       kNone},
      {"the step's own two marks, however late the second",
       {Announce(0), Change(5, kNarrower), Mark(6), Poll(46, kNarrower), Mark(600), Poll(900, kNarrower),
        Poll(3000, kNarrower)},
       kNone},
      {"marks of the pointer moving along the edge",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(20), Mark(400), Mark(410), Mark(420), Poll(700, kNarrower),
        Poll(1000, kNarrower), Poll(1400, kNarrower)},
       kNone},
      {"a mark that the pointer's next move follows",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(20), Mark(400), Poll(450, kNarrower), Mark(1300),
        Poll(1450, kNarrower), Poll(2200, kNarrower)},
       kNone},
      {"the first step's mark read before its announcement",
       {Change(0, kNarrower), Mark(1), Announce(5), Mark(20), Mark(400), Poll(450, kNarrower), Poll(1400, kNarrower),
        Poll(1440, kNarrower)},
       Drags({kNarrower})},
      // A release before the program drew the last step: mutter marks the
      // step, and nothing once it is drawn.
      {"the last step drawn after the release",
       {Announce(0), Change(5, kNarrower), Mark(6), Drawn(10), Mark(12), Announce(30), Change(35, kNarrowerStill),
        Mark(36), Drawn(45), Poll(80, kNarrowerStill), Poll(540, kNarrowerStill), Poll(560, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"the same, the first step's marks read before its announcement",
       {Change(5, kNarrower), Mark(6), Mark(12), Announce(14), Announce(30), Change(35, kNarrowerStill), Mark(36),
        Drawn(45), Poll(80, kNarrowerStill), Poll(540, kNarrowerStill), Poll(560, kNarrowerStill)},
       Drags({kNarrowerStill})},
      {"the last step drawn, then marked: the button still held",
       {Announce(0), Change(5, kNarrower), Mark(6), Drawn(10), Mark(12), Announce(30), Change(35, kNarrowerStill),
        Mark(36), Drawn(45), Mark(47), Poll(80, kNarrowerStill), Poll(3000, kNarrowerStill)},
       kNone},
      {"the last step drawn late, then marked",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(12), Announce(30), Change(35, kNarrowerStill), Mark(36),
        Poll(80, kNarrowerStill), Poll(1500, kNarrowerStill), Drawn(1800), Mark(1802), Poll(1840, kNarrowerStill),
        Poll(3000, kNarrowerStill)},
       kNone},
      {"steps by the keyboard: one mark each, drawn or not",
       {Announce(0), Change(5, kNarrower), Mark(6), Drawn(10), Announce(600), Change(605, kNarrowerStill), Mark(606),
        Drawn(610), Poll(650, kNarrowerStill), Poll(3000, kNarrowerStill)},
       kNone},
      {"steps drawn, never marked (kwin)",
       {Announce(0), Change(5, kNarrower), Drawn(10), Announce(30), Change(35, kNarrowerStill), Drawn(45),
        Poll(80, kNarrowerStill), Poll(3000, kNarrowerStill)},
       kNone},
      // A mark taken for the release that was not: the compositor answers the
      // correction with the frame's size and a step of its own.
      {"the correction answered by a step: the drag goes on by its edge",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(20), Mark(400), Poll(450, kNarrower),
        Poll(1400, kNarrower), Own(1400), Change(1405, kMangled), Announce(1406), Mark(1407), Mark(1420),
        Poll(1460, kMangled), Mark(2200), Poll(3200, kMangled), Poll(3240, kMangled)},
       {{kStart.Outer, kNarrower.Outer, WMSZ_RIGHT}, {kStart.Outer, kMangled.Outer, WMSZ_RIGHT}}},
      // A key after the correction: the compositor holds nothing, and its
      // next step begins a resize of its own (by the keyboard).
      {"a key after the correction, then a step: a resize of its own",
       {Announce(0), Change(5, kNarrower), Mark(6), Mark(20), Mark(70), Poll(110, kNarrower), Poll(1080, kNarrower),
        Own(1080), Change(1085, kNarrower), Back(1090), Announce(1300), Change(1305, kMangled), Back(2000),
        Poll(2040, kMangled), Poll(2080, kMangled)},
       Drags({kNarrower, kMangled})},
      {"a correction long after the drag, then the window manager's word on it",
       {Announce(0), Change(5, kNarrower), Back(100), Poll(140, kNarrower), Poll(180, kNarrower), Own(800),
        Announce(805), Change(810, kNarrowerStill), Back(900), Poll(940, kNarrowerStill), Poll(980, kNarrowerStill)},
       Drags({kNarrower})},
  };
  for (const Scenario& scenario : scenarios) {
    const std::vector<FrameDrag::Drag> ended = Replay(scenario.reports);
    // ASSERT stops this test at a wrong count before ended[i] or drags[i] could be read out of
    // range, and it leaves the later scenarios unchecked.
    ASSERT_EQ(ended.size(), scenario.drags.size()) << scenario.name;
    for (std::size_t i = 0; i < ended.size(); ++i) {
      // The fields are compared one by one, so a failure names the scenario, the drag and the
      // field.
      EXPECT_EQ(ended[i].Before, scenario.drags[i].Before) << scenario.name << ", drag " << i;
      EXPECT_EQ(ended[i].After, scenario.drags[i].After) << scenario.name << ", drag " << i;
      EXPECT_EQ(ended[i].Edge, scenario.drags[i].Edge) << scenario.name << ", drag " << i;
    }
  }
}

TEST(FrameDrag, PollsWhileADragMayEnd) {
  // Steps one recogniser through a button drag and then an announced one, checking when it asks to
  // be polled.
  FrameDrag drag(kStart);
  // Before any report there is nothing to settle.
  EXPECT_FALSE(drag.Polling());
  drag.Began(FrameDrag::kButton);
  EXPECT_FALSE(drag.Polling()) << "the release ends a drag, not a poll";
  const Clock::time_point released{};
  // The release is at the clock's zero point, so the times below read as offsets from it.
  drag.Ended(FrameDrag::kButton, released);
  EXPECT_TRUE(drag.Polling()) << "a window manager may still size the window";
  // Just past kAfterEvidence after the release, with the place still kStart, this poll ends the
  // polling.
  drag.Poll(released + FrameDrag::kAfterEvidence + 1ms, kStart);
  EXPECT_FALSE(drag.Polling());
  // Two seconds on, long after that wait, an announcement starts polling anew.
  drag.Announced(released + 2s);
  EXPECT_TRUE(drag.Polling()) << "an announced step may still come";
  // The step changes the size from kStart to kNarrower, so there is now a drag to settle.
  drag.Changed(released + 2s, kNarrower);
  EXPECT_TRUE(drag.Polling()) << "a compositor that holds the drag is probed for its end";
  // Input comes back from the compositor, and polls follow one and two seconds later.
  drag.InputBack();
  drag.Poll(released + 3s, kNarrower);
  // The poll at 4 s gives a drag, of which only its presence is checked, and polling then stops.
  EXPECT_TRUE(drag.Poll(released + 4s, kNarrower));
  EXPECT_FALSE(drag.Polling());
}

}  // namespace
