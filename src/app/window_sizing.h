#pragma once

// While the result shows, the window keeps the diagram's image at a width to
// height ratio of 2.2 to 1. Two rules do it, both on whole pixels of the
// window's outer size and the image's size: the height rule after a route,
// and the drag rule for each step of a resize by the window's frame.
//
// The rules count in Qt's logical pixels, the unit of the window's layout
// (96 to the inch at a scale of 1). The window system counts in device
// pixels; its rectangles are converted with ToLogical before a rule sees
// them, and a rule's answer in device pixels keeps the edges the window
// system proposed (WmSizingOnDevice).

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

/// A window rectangle on the screen; Right and Bottom lie outside it. In
/// logical pixels, but where a name or comment says device pixels.
struct SizingRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const SizingRect&) const = default;
};

/// Width and height in logical pixels.
struct PixelSize {
  int Width = 0;
  int Height = 0;
};

/// How one screen's device pixels map to logical ones, as Qt maps them: a
/// length is divided by `Factor`, a point keeps the screen's top-left corner
/// (`OriginX`, `OriginY`, the same in both units) and scales its distance
/// from it. Each result is rounded to the nearest whole pixel.
struct PixelScale {
  int OriginX = 0;
  int OriginY = 0;
  double Factor = 1;
};

/// A device-pixel rectangle in logical pixels: its top-left corner as a
/// point, its width and height as lengths, so that a window's client area
/// comes out as Qt's own record of it.
SizingRect ToLogical(const SizingRect& device, const PixelScale& scale);
/// A logical length from a device one.
int ToLogical(int device_length, const PixelScale& scale);
/// A device length from a logical one, as Qt converts the window's size.
int ToDevice(int logical_length, const PixelScale& scale);

/// A frame's widths on the two sides of one axis: left and right, or top and
/// bottom.
struct FrameSides {
  int Before = 0;
  int After = 0;
  bool operator==(const FrameSides&) const = default;
};
/// A frame's two widths along one axis in logical pixels from device ones.
/// Their sum is converted as one length, so that the window's outer length
/// is exact wherever whole logical pixels allow it and within a device pixel
/// elsewhere (converted apart, 5 and 5 device pixels at scale 2 would count
/// 3 and 3, a pixel too many). The first side is rounded on its own; the
/// second takes the rest, which is never negative.
FrameSides ToLogical(const FrameSides& device, const PixelScale& scale);

/// The logical length nearest to `length` whose device length, as Qt
/// converts it, is `base` plus a whole number of `increment` device pixels:
/// a length that a window manager keeps as it is. Window managers hold a
/// window to the resize increment it announces (Qt announces the scale
/// factor, rounded, when it scales), some at once, some later: xfwm4 when it
/// restores a maximised window. Of two as near, the longer.
int KeptLength(int length, int base, int increment, const PixelScale& scale);

/// Trunc(width / 2.2), computed exactly: 880 gives 400, not 399.
int DesiredImageHeight(int image_width);
/// Trunc(height * 2.2), computed exactly.
int DesiredImageWidth(int image_height);

/// The window height at which the image's height becomes its width / 2.2,
/// but no more than `limit`, the height of the screen's available area.
int HeightRuleWindowHeight(PixelSize window, PixelSize image, int limit);

/// The edge code of a resize that turned `before` into `after`, told from the
/// edges that moved; 0 when none did, or when opposite edges both moved (a
/// move, or a resize that no single drag makes). An edge that moved by
/// kEdgeSlack or less was not dragged: window managers round the side that
/// was not dragged by a pixel or two (fluxbox takes 2 px off the height at
/// every resize), and a corner dragged along one axis is then that side.
unsigned DraggedEdge(const SizingRect& before, const SizingRect& after);
constexpr int kEdgeSlack = 2;

/// Corrects the proposed rectangle for a drag of `edge` so that the image
/// keeps its ratio: a dragged side edge has the bottom set from the width, a
/// dragged top or bottom edge the right edge set from the height; at the
/// top-left corner the top edge moves. The desired sizes come from the sizes
/// before this step (`window`, `image`), so the correction lags one step.
/// The window's new size stays within `limit`, the screen's available area.
/// Any other edge code leaves the rectangle alone.
void WmSizing(unsigned edge, SizingRect& proposed, PixelSize window, PixelSize image, PixelSize limit);

/// The drag rule on a rectangle the window system proposes in device pixels
/// (`WM_SIZING`), the sizes being logical as above: only the edge the rule
/// moves changes, so the edges under the pointer stay exactly where they are.
void WmSizingOnDevice(unsigned edge, SizingRect& proposed, PixelSize window, PixelSize image, PixelSize limit,
                      const PixelScale& scale);
