#include "app/frame_drag.h"

namespace {

bool SameSize(const SizingRect& a, const SizingRect& b) {
  return a.Right - a.Left == b.Right - b.Left && a.Bottom - a.Top == b.Bottom - b.Top;
}

}  // namespace

void FrameDrag::Began(Hold hold) {
  // A hold while settling goes on with the same drag, from where it began.
  if (held_ == 0 && (phase_ == Phase::kIdle || phase_ == Phase::kLingering)) Start(last_);
  held_ |= hold;
  held_seen_ = true;
  phase_ = Phase::kHeld;
}

void FrameDrag::Ended(Hold hold, Clock::time_point now) {
  if (!(held_ & hold)) return;
  held_ &= ~hold;
  if (held_ != 0) return;
  linger_until_ = now + kAfterEvidence;
  phase_ = Phase::kLingering;
  if (resized_) Settle();
}

void FrameDrag::Announced(Clock::time_point now) {
  if (phase_ == Phase::kIdle) {
    if (now >= own_until_) {
      const bool claimed = unexplained_ && now - unexplained_at_ <= kAfterEvidence;
      Start(claimed ? *unexplained_ : last_);
    } else if (input_since_own_) {
      // The compositor holds nothing: the user has begun a resize of their own.
      Start(last_);
    } else if (reported_) {
      // The compositor answers the program's correction with a step of its
      // own: it still holds the drag, which the pointer's edge goes on with.
      const Drag reopened = *reported_;
      Start({reopened.Before, true});
      edge_ = reopened.Edge;
    } else {
      return;
    }
    resized_ = !SameSize(last_.Outer, before_.Outer);
  }
  linger_until_ = now + kAfterEvidence;
  back_ = answered_ = released_ = false;
  lone_mark_.reset();
  drawn_at_.reset();
  if (phase_ == Phase::kIdle || phase_ == Phase::kLingering) {
    phase_ = Phase::kLingering;
    if (resized_) Settle();
  }
}

void FrameDrag::InputBack() {
  if (held_ != 0) return;
  back_ = true;
  input_since_own_ = true;
}

void FrameDrag::Changed(Clock::time_point now, const WindowPlace& place) {
  const WindowPlace previous = last_;
  Moved(now, place);
  if (phase_ == Phase::kLingering && now > linger_until_) phase_ = Phase::kIdle;
  const bool resized = !SameSize(place.Outer, before_.Outer);
  if (phase_ == Phase::kHeld) {
    resized_ = resized_ || resized;
  } else if (phase_ == Phase::kLingering) {
    resized_ = resized;
    if (resized) Settle();
  } else if (phase_ == Phase::kIdle && now >= own_until_) {
    if (!unexplained_ || now - unexplained_at_ > kAfterEvidence) unexplained_ = previous;
    unexplained_at_ = now;
  }
}

void FrameDrag::Marked(Clock::time_point now) {
  if (++marks_ >= 2) marked_twice_ = true;
  Stir(now);
  // The first two marks since a change are the step's own and the one after
  // the program drew it; the pointer moving makes a stream of them.
  if (phase_ == Phase::kSettling && !held_seen_ && marks_ >= 3) lone_mark_ = now;
}

void FrameDrag::Drawn(Clock::time_point now) { drawn_at_ = now; }

bool FrameDrag::ProbeDue(Clock::time_point now) {
  if (phase_ != Phase::kSettling || EndSeen()) return false;
  if (now - stirred_at_ < kProbeInterval || now - probed_at_ < kProbeInterval) return false;
  probed_at_ = now;
  probe_out_ = true;
  return true;
}

void FrameDrag::Answered() {
  if (probe_out_) answered_ = true;
  probe_out_ = false;
}

void FrameDrag::OwnChange(Clock::time_point now) {
  own_until_ = now + kAfterEvidence;
  input_since_own_ = false;
  unexplained_.reset();
  if (reported_ && now - reported_at_ > kAfterEvidence) reported_.reset();
  if (phase_ != Phase::kHeld) phase_ = Phase::kIdle;
}

std::optional<FrameDrag::Drag> FrameDrag::Poll(Clock::time_point now, const WindowPlace& place) {
  // A poll may read a change whose report is still on its way.
  Moved(now, place);
  if (phase_ == Phase::kLingering && now > linger_until_) phase_ = Phase::kIdle;
  if (phase_ != Phase::kSettling) return std::nullopt;
  if (lone_mark_ && now - *lone_mark_ >= kMarkQuiet) released_ = true;
  // Only the step's own mark, and none since the program drew it.
  if (!held_seen_ && marked_twice_ && marks_ <= 1 && drawn_at_ && now - *drawn_at_ >= kDrawnMarkWait)
    released_ = true;

  const bool still = polled_ == place;
  polled_ = place;
  if (!still || !EndSeen()) return std::nullopt;
  phase_ = Phase::kIdle;
  if (SameSize(place.Outer, before_.Outer) || !before_.Normal || !place.Normal) return std::nullopt;
  const Drag drag{before_.Outer, place.Outer, edge_.value_or(DraggedEdge(before_.Outer, place.Outer))};
  if (!held_seen_ && !back_) {
    reported_ = drag;
    reported_at_ = now;
  }
  return drag;
}

void FrameDrag::Start(const WindowPlace& before) {
  before_ = before;
  edge_.reset();
  resized_ = false;
  held_seen_ = false;
  back_ = answered_ = released_ = probe_out_ = false;
  marked_twice_ = marks_ >= 2;  // the marks of a step read before its announcement count
  lone_mark_.reset();
  drawn_at_.reset();
  unexplained_.reset();
  reported_.reset();
}

void FrameDrag::Settle() {
  phase_ = Phase::kSettling;
  polled_.reset();
}

void FrameDrag::Moved(Clock::time_point now, const WindowPlace& place) {
  if (place == last_) return;
  last_ = place;
  marks_ = 0;
  drawn_at_.reset();
  probe_out_ = false;
  Stir(now);
}

void FrameDrag::Stir(Clock::time_point now) {
  stirred_at_ = now;
  lone_mark_.reset();
}
