#pragma once

// Tells when the user has resized a window by dragging its frame, where the
// window manager owns the drag and the window learns of it only from what the
// window system reports, one change after another (X11). The window must not
// answer each step of the drag with sizes of its own: the two would fight and
// the frame would jitter. The drag is reported once, when it is over.
//
// A drag is a change of the window's size by the window system while a mouse
// button is held, or within kAfterRelease after the last button came up:
// window managers that draw only an outline while the pointer moves size the
// window once, on the release. It is over when the window has kept its place
// and size for one poll. It counts when the window was in its normal state
// before and after it. Changes the program makes itself, changes by other
// programs with no button involved, moves, maximising and restoring are no
// drags.
//
// The reports must come in the order in which the window system made them;
// then the time at which the program gets to them does not matter.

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
  /// How long after the release a change of size still belongs to the drag.
  static constexpr Clock::duration kAfterRelease = std::chrono::milliseconds(500);

  /// A drag that is over: the window's outer rectangle before and after it.
  struct Drag {
    SizingRect Before;
    SizingRect After;
  };

  /// Starts with the window at `place`.
  explicit FrameDrag(const WindowPlace& place) : last_(place) {}

  /// The first mouse button has gone down, anywhere on the screen.
  void Pressed();
  /// The last button held has come up, at `now`.
  void Released(Clock::time_point now);
  /// The window system has changed the window's place, size or frame; at
  /// `now` the window is at `place`.
  void Changed(Clock::time_point now, const WindowPlace& place);
  /// The program is about to change the window itself: what follows until
  /// the next press is not the user's drag.
  void OwnChange();

  /// Whether Poll must be called, every few tens of milliseconds.
  bool Polling() const { return phase_ == Phase::kAfterRelease || phase_ == Phase::kSettling; }
  /// The window is at `place` at `now`. Returns the drag when it is over and
  /// counts, once; nothing otherwise.
  std::optional<Drag> Poll(Clock::time_point now, const WindowPlace& place);

 private:
  enum class Phase {
    kIdle,          // no button held, no drag pending
    kHeld,          // a button is held
    kAfterRelease,  // released without a change of size yet: one may still come
    kSettling,      // resized; waits until the window keeps still
  };

  void Settle();
  bool Expired(Clock::time_point now) const { return now - released_ > kAfterRelease; }

  Phase phase_ = Phase::kIdle;
  WindowPlace last_;    // the latest place reported
  WindowPlace before_;  // the place when the first button went down
  bool resized_ = false;
  Clock::time_point released_;
  std::optional<WindowPlace> polled_;  // the place at the previous poll while settling
};
