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
  phase_ = Phase::kHeld;
}

void FrameDrag::Ended(Hold hold, Clock::time_point now) {
  if (!(held_ & hold)) return;
  held_ &= ~hold;
  if (held_ != 0) return;
  linger_until_ = now + kAfterEvidence;
  quiet_until_ = now;  // the end is seen: no need to wait for announcements before it
  phase_ = Phase::kLingering;
  if (resized_) Settle();
}

void FrameDrag::Announced(Clock::time_point now) {
  if (now < own_until_) return;
  if (phase_ == Phase::kIdle) {
    const bool claimed = unexplained_ && now - unexplained_at_ <= kAfterEvidence;
    Start(claimed ? *unexplained_ : last_);
    resized_ = !SameSize(last_.Outer, before_.Outer);
  }
  linger_until_ = quiet_until_ = now + kAfterEvidence;
  if (phase_ == Phase::kIdle || phase_ == Phase::kLingering) {
    phase_ = Phase::kLingering;
    if (resized_) Settle();
  }
}

void FrameDrag::Changed(Clock::time_point now, const WindowPlace& place) {
  const WindowPlace previous = last_;
  last_ = place;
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

void FrameDrag::OwnChange(Clock::time_point now) {
  own_until_ = now + kAfterEvidence;
  unexplained_.reset();
  if (phase_ != Phase::kHeld) phase_ = Phase::kIdle;
}

std::optional<FrameDrag::Drag> FrameDrag::Poll(Clock::time_point now, const WindowPlace& place) {
  last_ = place;
  if (phase_ == Phase::kLingering && now > linger_until_) phase_ = Phase::kIdle;
  if (phase_ != Phase::kSettling) return std::nullopt;

  const bool still = polled_ == place;
  polled_ = place;
  if (!still || now < quiet_until_) return std::nullopt;
  phase_ = Phase::kIdle;
  if (SameSize(place.Outer, before_.Outer) || !before_.Normal || !place.Normal) return std::nullopt;
  return Drag{before_.Outer, place.Outer};
}

void FrameDrag::Start(const WindowPlace& before) {
  before_ = before;
  resized_ = false;
  unexplained_.reset();
}

void FrameDrag::Settle() {
  phase_ = Phase::kSettling;
  polled_.reset();
}
