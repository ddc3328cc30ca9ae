#include "app/window_sizing.h"

#include <algorithm>
#include <cstdint>

// 2.2 is 11 / 5; integer arithmetic keeps multiples of 11 exact where a
// double division would land just below them.
int DesiredImageHeight(int image_width) { return static_cast<int>(std::int64_t{image_width} * 5 / 11); }

int DesiredImageWidth(int image_height) { return static_cast<int>(std::int64_t{image_height} * 11 / 5); }

int HeightRuleWindowHeight(PixelSize window, PixelSize image, int limit) {
  return std::min(window.Height - image.Height + DesiredImageHeight(image.Width), limit);
}

void WmSizing(unsigned edge, SizingRect& proposed, PixelSize window, PixelSize image, PixelSize limit) {
  const int form_width = std::min(window.Width - image.Width + DesiredImageWidth(image.Height), limit.Width);
  const int form_height = HeightRuleWindowHeight(window, image, limit.Height);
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
  const bool left = after.Left != before.Left;
  const bool right = after.Right != before.Right;
  const bool top = after.Top != before.Top;
  const bool bottom = after.Bottom != before.Bottom;
  if ((left && right) || (top && bottom)) return 0;
  if (top) return left ? WMSZ_TOPLEFT : right ? WMSZ_TOPRIGHT : WMSZ_TOP;
  if (bottom) return left ? WMSZ_BOTTOMLEFT : right ? WMSZ_BOTTOMRIGHT : WMSZ_BOTTOM;
  return left ? WMSZ_LEFT : right ? WMSZ_RIGHT : 0;
}
