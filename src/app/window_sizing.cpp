/*
 * Converts window rectangles, lengths and frame widths between device and logical pixels, and
 * applies the 2.2 to 1 image ratio to window sizes. Both rules keep the window's size outside the
 * image as it is. WmSizingOnDevice converts a device rectangle to logical pixels, corrects it, and
 * writes back only the edge the rule moved.
 */
#include "app/window_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>

namespace {

int Rounded(double pixels) { return static_cast<int>(std::lround(pixels)); }

// A point scales its distance from the screen's origin: at origin 1920 and factor 1.5, device 1930
// gives 1920 + round(6.67) = 1927.
int ToLogicalPoint(int device, int origin, double factor) { return origin + Rounded((device - origin) / factor); }

}  // namespace

SizingRect ToLogical(const SizingRect& device, const PixelScale& scale) {
  const int left = ToLogicalPoint(device.Left, scale.OriginX, scale.Factor);
  const int top = ToLogicalPoint(device.Top, scale.OriginY, scale.Factor);
  // Right and Bottom come from the converted width and height, so a window's logical size does not
  // depend on where it stands.
  return {left, top, left + ToLogical(device.Right - device.Left, scale),
          top + ToLogical(device.Bottom - device.Top, scale)};
}

int ToLogical(int device_length, const PixelScale& scale) { return Rounded(device_length / scale.Factor); }

int ToDevice(int logical_length, const PixelScale& scale) { return Rounded(logical_length * scale.Factor); }

FrameSides ToLogical(const FrameSides& device, const PixelScale& scale) {
  const int before = ToLogical(device.Before, scale);
  // At scale 2, sides of 5 and 5 give a first side of round(2.5) = 3 and a sum of 5, so the second
  // side is 2.
  return {before, ToLogical(device.Before + device.After, scale) - before};
}

int KeptLength(int length, int base, int increment, const PixelScale& scale) {
  if (increment <= 1) return length;
  const auto kept = [&](int logical) { return (ToDevice(logical, scale) - base) % increment == 0; };
  // Device lengths step by the factor, so one that keeps to the increment
  // lies within a few logical pixels.
  for (int step = 0; step <= 2 * increment; ++step) {
    // At each distance the longer length is tried first. At factor 1.5, base 0 and increment 2,
    // length 7 gives device 11, which is odd; step 1 tries 8, which gives device 12 and is kept.
    if (kept(length + step)) return length + step;
    if (kept(length - step)) return length - step;
  }
  // If no length within twice the increment keeps, the length stands as given.
  return length;
}

// 2.2 is 11 / 5; integer arithmetic keeps multiples of 11 exact where a
// double division would land just below them.
int DesiredImageHeight(int image_width) { return static_cast<int>(std::int64_t{image_width} * 5 / 11); }

int DesiredImageWidth(int image_height) { return static_cast<int>(std::int64_t{image_height} * 11 / 5); }

int HeightRuleWindowHeight(PixelSize window, PixelSize image, int limit) {
  // For a window height of 600 and an image of 880 by 350, this gives 600 - 350 + 400 = 650, or
  // the limit if that is lower.
  return std::min(window.Height - image.Height + DesiredImageHeight(image.Width), limit);
}

void WmSizing(unsigned edge, SizingRect& proposed, PixelSize window, PixelSize image, PixelSize limit) {
  const int form_width = std::min(window.Width - image.Width + DesiredImageWidth(image.Height), limit.Width);
  const int form_height = HeightRuleWindowHeight(window, image, limit.Height);
  // Each case rewrites one edge and leaves the other three as proposed.
  switch (edge) {
    case WMSZ_LEFT:
    case WMSZ_RIGHT:
    case WMSZ_BOTTOMLEFT:
      proposed.Bottom = proposed.Top + form_height;
      break;
    case WMSZ_TOP:
    case WMSZ_TOPRIGHT:
    case WMSZ_BOTTOM:
    case WMSZ_BOTTOMRIGHT:
      proposed.Right = proposed.Left + form_width;
      break;
    case WMSZ_TOPLEFT:
      proposed.Top = proposed.Bottom - form_height;
      break;
    default:
      break;
  }
}

unsigned DraggedEdge(const SizingRect& before, const SizingRect& after) {
  // If fluxbox trims the left edge by 2 while the bottom drags 30, only the bottom counts, giving
  // WMSZ_BOTTOM.
  const auto moved = [](int from, int to) { return std::abs(to - from) > kEdgeSlack; };
  const bool left = moved(before.Left, after.Left);
  const bool right = moved(before.Right, after.Right);
  const bool top = moved(before.Top, after.Top);
  const bool bottom = moved(before.Bottom, after.Bottom);
  if ((left && right) || (top && bottom)) return 0;
  if (top) return left ? WMSZ_TOPLEFT : right ? WMSZ_TOPRIGHT : WMSZ_TOP;
  if (bottom) return left ? WMSZ_BOTTOMLEFT : right ? WMSZ_BOTTOMRIGHT : WMSZ_BOTTOM;
  return left ? WMSZ_LEFT : right ? WMSZ_RIGHT : 0;
}

void WmSizingOnDevice(unsigned edge, SizingRect& proposed, PixelSize window, PixelSize image, PixelSize limit,
                      const PixelScale& scale) {
  const SizingRect logical = ToLogical(proposed, scale);
  SizingRect corrected = logical;
  WmSizing(edge, corrected, window, image, limit);
  // The moved edge is placed from its opposite one, which stays where the
  // window system has it, at the corrected length.
  if (corrected.Bottom != logical.Bottom) proposed.Bottom = proposed.Top + ToDevice(corrected.Bottom - corrected.Top, scale);
  if (corrected.Right != logical.Right) proposed.Right = proposed.Left + ToDevice(corrected.Right - corrected.Left, scale);
  if (corrected.Top != logical.Top) proposed.Top = proposed.Bottom - ToDevice(corrected.Bottom - corrected.Top, scale);
}
