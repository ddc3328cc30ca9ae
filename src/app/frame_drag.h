#pragma once

// Tells when the user has resized a window interactively, where the window
// manager owns the resize and the window learns of it only from what the
// window system reports, one change after another (X11, also under a Wayland
// compositor through XWayland). The window must not answer each step of the
// resize with sizes of its own: the two would fight and the frame would
// jitter. The resize is reported once, when it is over.
//
// A drag is a change of the window's size by the window system while the
// window system shows that the user is resizing it:
//  - a mouse button is held (a drag of the frame);
//  - the keyboard is grabbed away from the window (the window menu's size
//    command resizes with the arrow keys until Return);
//  - the window manager announces a step of an interactive resize
//    (_NET_WM_SYNC_REQUEST), which is all that a Wayland compositor shows.
// A change within kAfterEvidence after the button comes up or the grab ends
// still belongs to the drag: window managers that draw only an outline size
// the window once, on the release. So does a change within kAfterEvidence
// before or after an announcement, which comes on another connection than
// the change and may be read after it.
//
// The drag is over when its end has been seen and the window has kept its
// place and size for one poll. Where a button or a grab was seen, the end is
// its release. A compositor that only announces its steps holds the pointer
// and the keyboard while it resizes, mangles any size a window asks for
// meanwhile (mutter), and shows the end only in one of these ways:
//  - the pointer or the keyboard comes back to the program's display: the
//    pointer moves or crosses into a window, or a key goes down, or goes up
//    whose press the compositor kept (the Return that ends a resize by the
//    keyboard);
//  - it answers a probe, a configure request that asks for nothing, which
//    kwin ignores while it resizes the window and answers at other times;
//  - mutter marks the window's place (_GTK_EDGE_CONSTRAINTS) with each step,
//    again once the program has drawn the step, whenever the pointer moves,
//    and on the release, unless the release came before the program drew
//    the step:
//     - the release is a third mark or later since the window last changed,
//       with kMarkQuiet of quiet after it. A move of the pointer that
//       changes nothing, the button held, makes the same single mark: only
//       the quiet after it tells them apart;
//     - or, where the program has drawn the step and mutter has not marked
//       the window once more within kDrawnMarkWait, mutter has let go. This
//       holds for drags by the pointer, whose steps mutter marks again once
//       drawn, and so only once an earlier step had more than its own mark:
//       mutter marks a step by the keyboard once, drawn or not.
// A pause is not the end. Should the compositor announce a step in answer to
// the size the program set after such a drag, it still held the drag, which
// goes on from where it began, by the same edge; unless the pointer or the
// keyboard came back since, which the compositor would have kept.
//
// The drag counts when the window was in its normal state before and after
// it. Changes the program makes itself, changes by other programs with none
// of that evidence, moves, maximising and restoring are no drags.
//
// Holds, input coming back, marks and changes must come in the order in
// which the window system made them; then the time at which the program
// gets to them does not matter.

#include <chrono>
#include <optional>

#include "app/window_sizing.h"

/// Where a window is, frame included, and whether it is in its normal state
/// (not maximised, full-screen, minimised or shaded), at one moment.
struct WindowPlace {
  SizingRect Outer;
  bool Normal = true;
  bool operator==(const WindowPlace&) const = default;
};

class FrameDrag {
 public:
  using Clock = std::chrono::steady_clock;
  /// How long a change of size still belongs to a drag after its evidence.
  static constexpr Clock::duration kAfterEvidence = std::chrono::milliseconds(500);
  /// How long mutter's marks are quiet after the one that tells the release:
  /// longer than a hand that has found the size holds the button still after
  /// a last small move, short enough that the correction follows soon.
  static constexpr Clock::duration kMarkQuiet = std::chrono::seconds(1);
  /// How long mutter takes at most to mark the window once the program has
  /// drawn a step, while it still holds the drag.
  static constexpr Clock::duration kDrawnMarkWait = std::chrono::milliseconds(500);
  /// How often a drag told only by announcements is probed for its end, once
  /// the window has kept still for that long.
  static constexpr Clock::duration kProbeInterval = std::chrono::milliseconds(250);

  /// What the user holds while resizing interactively.
  enum Hold : unsigned {
    kButton = 1,        // any mouse button, anywhere on the screen
    kKeyboardGrab = 2,  // the keyboard, grabbed away from the window
  };

  /// A drag that is over: the window's outer rectangle before and after it,
  /// and the edge or corner dragged (a SizingEdge).
  struct Drag {
    SizingRect Before;
    SizingRect After;
    unsigned Edge = 0;
  };

  /// Starts with the window at `place`.
  explicit FrameDrag(const WindowPlace& place) : last_(place) {}

  /// The user has begun to hold `hold`; repeats are harmless.
  void Began(Hold hold);
  /// The user has let go of `hold`, at `now`; without Began, nothing.
  void Ended(Hold hold, Clock::time_point now);
  /// The window manager has announced a step of an interactive resize at `now`.
  void Announced(Clock::time_point now);
  /// The pointer or the keyboard is back where the program's display sees it.
  void InputBack();
  /// The window system has changed the window's place, size or frame; at
  /// `now` the window is at `place`.
  void Changed(Clock::time_point now, const WindowPlace& place);
  /// The window manager has marked the window's place at `now` (mutter's
  /// _GTK_EDGE_CONSTRAINTS), whether it changed it or not.
  void Marked(Clock::time_point now);
  /// The program has drawn the latest step announced, at `now` or before.
  void Drawn(Clock::time_point now);
  /// Whether the window must probe the window manager now: true at most every
  /// kProbeInterval while a drag told only by announcements waits for its end.
  bool ProbeDue(Clock::time_point now);
  /// The window manager has told the window its place without changing it (a
  /// synthetic ConfigureNotify): the answer to a probe, if one is out.
  void Answered();
  /// The program is about to change the window itself, at `now`: what follows
  /// until the next hold is not the user's drag, nor what the window manager
  /// announces within kAfterEvidence, unless it goes on with a drag just over.
  void OwnChange(Clock::time_point now);

  /// Whether Poll must be called, every few tens of milliseconds.
  bool Polling() const { return phase_ == Phase::kLingering || phase_ == Phase::kSettling; }
  /// The window is at `place` at `now`. Returns the drag when it is over and
  /// counts, once; nothing otherwise.
  std::optional<Drag> Poll(Clock::time_point now, const WindowPlace& place);

 private:
  enum class Phase {
    kIdle,       // nothing held, no drag pending
    kHeld,       // a button or the keyboard is held
    kLingering,  // let go or announced without a change of size yet: one may still come
    kSettling,   // resized; waits for the drag's end and for the window to keep still
  };

  void Start(const WindowPlace& before);
  void Settle();
  /// The window is at `place`: a change of place stirs the window.
  void Moved(Clock::time_point now, const WindowPlace& place);
  /// A change or a mark at `now`.
  void Stir(Clock::time_point now);
  bool EndSeen() const { return held_seen_ || back_ || answered_ || released_; }

  Phase phase_ = Phase::kIdle;
  unsigned held_ = 0;   // the Holds held
  WindowPlace last_;    // the latest place reported
  WindowPlace before_;  // the place when the drag began
  std::optional<unsigned> edge_;  // the edge, where a drag reopened has it already
  bool resized_ = false;
  bool held_seen_ = false;  // something was held during the drag: its end is the release

  // The end of a drag told only by announcements, as seen since the last one.
  bool back_ = false;      // the pointer or the keyboard came back
  bool answered_ = false;  // a probe was answered
  bool released_ = false;  // mutter marked the release
  bool probe_out_ = false;  // a probe is out and the window has not changed since
  Clock::time_point probed_at_;
  bool marked_twice_ = false;     // a step of the drag had more than its own mark
  int marks_ = 0;                 // marks since the window last changed
  std::optional<Clock::time_point> drawn_at_;  // when the program had drawn the latest step
  Clock::time_point stirred_at_;  // the latest change or mark
  std::optional<Clock::time_point> lone_mark_;  // a mark that may be the release

  Clock::time_point linger_until_;  // a change until then belongs to the drag
  Clock::time_point own_until_;     // announcements until then answer the program's own change,
  bool input_since_own_ = false;    // unless the pointer or the keyboard came back since
  // The place before the latest changes that nothing explained yet, and when
  // the latest of them came: an announcement read late claims them.
  std::optional<WindowPlace> unexplained_;
  Clock::time_point unexplained_at_;
  std::optional<WindowPlace> polled_;  // the place at the previous poll while settling
  // The latest drag told only by announcements, reported at `reported_at_`:
  // a step announced in answer to the program's correction of it reopens it.
  std::optional<Drag> reported_;
  Clock::time_point reported_at_;
};
