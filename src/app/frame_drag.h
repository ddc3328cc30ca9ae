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
// The drag is over when nothing is held, the window has kept its place and
// size for one poll and, where its end was not seen (announcements only),
// kAfterEvidence has passed since the last announcement. It counts when the
// window was in its normal state before and after it. Changes the program
// makes itself, changes by other programs with none of that evidence, moves,
// maximising and restoring are no drags.
//
// Buttons, grabs and changes must come in the order in which the window
// system made them; then the time at which the program gets to them does
// not matter.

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

  /// What the user holds while resizing interactively.
  enum Hold : unsigned {
    kButton = 1,        // any mouse button, anywhere on the screen
    kKeyboardGrab = 2,  // the keyboard, grabbed away from the window
  };

  /// A drag that is over: the window's outer rectangle before and after it.
  struct Drag {
    SizingRect Before;
    SizingRect After;
  };

  /// Starts with the window at `place`.
  explicit FrameDrag(const WindowPlace& place) : last_(place) {}

  /// The user has begun to hold `hold`; repeats are harmless.
  void Began(Hold hold);
  /// The user has let go of `hold`, at `now`; without Began, nothing.
  void Ended(Hold hold, Clock::time_point now);
  /// The window manager has announced a step of an interactive resize at `now`.
  void Announced(Clock::time_point now);
  /// The window system has changed the window's place, size or frame; at
  /// `now` the window is at `place`.
  void Changed(Clock::time_point now, const WindowPlace& place);
  /// The program is about to change the window itself, at `now`: what follows
  /// until the next hold is not the user's drag, nor what the window manager
  /// announces within kAfterEvidence.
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
    kSettling,   // resized; waits until the window keeps still
  };

  void Start(const WindowPlace& before);
  void Settle();

  Phase phase_ = Phase::kIdle;
  unsigned held_ = 0;   // the Holds held
  WindowPlace last_;    // the latest place reported
  WindowPlace before_;  // the place when the drag began
  bool resized_ = false;
  Clock::time_point linger_until_;  // a change until then belongs to the drag
  Clock::time_point quiet_until_;   // the drag is not over before then
  Clock::time_point own_until_;     // announcements until then answer the program's own change
  // The place before the latest changes that nothing explained yet, and when
  // the latest of them came: an announcement read late claims them.
  std::optional<WindowPlace> unexplained_;
  Clock::time_point unexplained_at_;
  std::optional<WindowPlace> polled_;  // the place at the previous poll while settling
};
