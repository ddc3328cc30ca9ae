#pragma once

// While the result shows, the window keeps the diagram's image at a width to
// height ratio of 2.2 to 1. Two rules do it, both on whole pixels of the
// window's outer size and the image's size: the height rule after a route,
// and the drag rule for each step of a resize by the window's frame.

/// The edge or corner being dragged, as the platform reports it.
enum SizingEdge {
  WMSZ_LEFT = 1,
  WMSZ_RIGHT = 2,
  WMSZ_TOP = 3,
  WMSZ_TOPLEFT = 4,
  WMSZ_TOPRIGHT = 5,
  WMSZ_BOTTOM = 6,
  WMSZ_BOTTOMLEFT = 7,
  WMSZ_BOTTOMRIGHT = 8,
};

/// A window rectangle in screen pixels; Right and Bottom lie outside it.
struct SizingRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const SizingRect&) const = default;
};

/// Width and height in pixels.
struct PixelSize {
  int Width = 0;
  int Height = 0;
};

/// Trunc(width / 2.2), computed exactly: 880 gives 400, not 399.
int DesiredImageHeight(int image_width);
/// Trunc(height * 2.2), computed exactly.
int DesiredImageWidth(int image_height);

/// The window height at which the image's height becomes its width / 2.2,
/// but no more than `limit`, the height of the screen's available area.
int HeightRuleWindowHeight(PixelSize window, PixelSize image, int limit);

/// The edge code of a resize that turned `before` into `after`, told from the
/// edges that moved; 0 when none did, or when opposite edges both moved (a
/// move, or a resize that no single drag makes).
unsigned DraggedEdge(const SizingRect& before, const SizingRect& after);

/// Corrects the proposed rectangle for a drag of `edge` so that the image
/// keeps its ratio: a dragged side edge has the bottom set from the width, a
/// dragged top or bottom edge the right edge set from the height; at the
/// top-left corner the top edge moves. The desired sizes come from the sizes
/// before this step (`window`, `image`), so the correction lags one step.
/// The window's new size stays within `limit`, the screen's available area.
/// Any other edge code leaves the rectangle alone.
void WmSizing(unsigned edge, SizingRect& proposed, PixelSize window, PixelSize image, PixelSize limit);
