#include "app/frame_drag.h"

namespace {

bool SameSize(const SizingRect& a, const SizingRect& b) {
  return a.Right - a.Left == b.Right - b.Left && a.Bottom - a.Top == b.Bottom - b.Top;
}

}  // namespace

void FrameDrag::Pressed() {
  // A press while settling goes on with the same drag, from where it began.
  if (phase_ == Phase::kIdle || phase_ == Phase::kAfterRelease) {
    before_ = last_;
    resized_ = false;
  }
  phase_ = Phase::kHeld;
}

void FrameDrag::Released(Clock::time_point now) {
  if (phase_ != Phase::kHeld) return;
  released_ = now;
  phase_ = Phase::kAfterRelease;
  if (resized_) Settle();
}

void FrameDrag::Changed(Clock::time_point now, const WindowPlace& place) {
  last_ = place;
  const bool resized = !SameSize(place.Outer, before_.Outer);
  if (phase_ == Phase::kHeld) {
    resized_ = resized_ || resized;
  } else if (phase_ == Phase::kAfterRelease) {
    if (Expired(now)) {
      phase_ = Phase::kIdle;
    } else if (resized) {
      Settle();
    }
  }
}

void FrameDrag::OwnChange() {
  if (phase_ != Phase::kHeld) phase_ = Phase::kIdle;
}

std::optional<FrameDrag::Drag> FrameDrag::Poll(Clock::time_point now, const WindowPlace& place) {
  last_ = place;
  if (phase_ == Phase::kAfterRelease && Expired(now)) phase_ = Phase::kIdle;
  if (phase_ != Phase::kSettling) return std::nullopt;

  const bool still = polled_ == place;
  polled_ = place;
  if (!still) return std::nullopt;
  phase_ = Phase::kIdle;
  if (SameSize(place.Outer, before_.Outer) || !before_.Normal || !place.Normal) return std::nullopt;
  return Drag{before_.Outer, place.Outer};
}

void FrameDrag::Settle() {
  phase_ = Phase::kSettling;
  polled_.reset();
}
