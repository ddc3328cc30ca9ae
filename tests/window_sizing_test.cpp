/*
 * Tests the rules that keep an image at an 11 by 5 aspect ratio. An image's desired height is
 * width × 5 / 11 and its desired width is height × 11 / 5, and the window grows or shrinks by the
 * image's shortfall, within the screen. WmSizing adjusts a proposed rectangle during a drag by the
 * edge its WMSZ_ code names, and DraggedEdge infers that code from two rectangles. ToLogical and
 * KeptLength convert between device and logical pixels and a resize increment, and
 * WmSizingOnDevice applies the drag rule to device pixels at a scale.
 */
#include "app/window_sizing.h"

#include <gtest/gtest.h>

// Results truncate: 879 gives 399.5, which becomes 399, and 10 gives about 4.55, which becomes 4.
// So only multiples of eleven come out exact.
TEST(WindowSizing, DesiredSizesAreExactOnMultiplesOfEleven) {
  struct Case {
    int width;
    int height;
  } cases[] = {{0, 0}, {440, 200}, {880, 400}, {990, 450}, {1100, 500}, {879, 399}, {11, 5}, {10, 4}};
  for (const Case& c : cases) EXPECT_EQ(DesiredImageHeight(c.width), c.height) << c.width;
  EXPECT_EQ(DesiredImageWidth(300), 660);
  EXPECT_EQ(DesiredImageWidth(301), 662);  // 662.2 truncated
  EXPECT_EQ(DesiredImageWidth(0), 0);
}

TEST(WindowSizing, HeightRuleMakesTheWindowTallerByTheImagesShortfall) {
  // An 880 by 300 image wants to be 400 high: the window grows by 100.
  EXPECT_EQ(HeightRuleWindowHeight({950, 440}, {880, 300}, 1000), 540);
  EXPECT_EQ(HeightRuleWindowHeight({950, 540}, {880, 400}, 1000), 540) << "already in ratio";
  // The screen height caps the result: 540 is wanted, but only 500 is given.
  EXPECT_EQ(HeightRuleWindowHeight({950, 440}, {880, 300}, 500), 500) << "no taller than the screen";
}

// Beyond the image, the window has 950 − 880 = 70 pixels of width and 440 − 300 = 140 of height.
// Dragging left, right or bottom-left sets the height to 400 + 140 = 540 below the top. Top,
// top-right, bottom and bottom-right set the width to 660 + 70 = 730 from the left. Top-left keeps
// the bottom and moves the top to 480 − 540. Any other edge value, such as 0, 9 or all bits set,
// leaves the proposal as it is.
TEST(WindowSizing, DragRuleMovesTheEdgeTheTableNames) {
  const PixelSize window{950, 440};
  const PixelSize image{880, 300};  // wants 660 wide, or 400 high
  const SizingRect proposed{100, 50, 1040, 480};
  struct Case {
    unsigned edge;
    SizingRect expected;
  } cases[] = {
      {WMSZ_LEFT, {100, 50, 1040, 50 + 540}},
      {WMSZ_RIGHT, {100, 50, 1040, 50 + 540}},
      {WMSZ_BOTTOMLEFT, {100, 50, 1040, 50 + 540}},
      {WMSZ_TOP, {100, 50, 100 + 730, 480}},  // 220 narrower than the window was
      {WMSZ_TOPRIGHT, {100, 50, 100 + 730, 480}},
      {WMSZ_BOTTOM, {100, 50, 100 + 730, 480}},
      {WMSZ_BOTTOMRIGHT, {100, 50, 100 + 730, 480}},
      {WMSZ_TOPLEFT, {100, 480 - 540, 1040, 480}},
      {0, proposed},
      {9, proposed},
      {0xFFFFFFFFu, proposed},
  };
  for (const Case& c : cases) {
    SizingRect rect = proposed;
    WmSizing(c.edge, rect, window, image, {1280, 1024});
    EXPECT_EQ(rect, c.expected) << "edge " << c.edge;
  }
}

// On a 700 by 500 screen both wanted sizes are too big. The height of 540 is cut to 500 below the
// top at 50, giving 550, and the width of 730 to 700, giving 800. For top-left the top moves to
// 480 − 500 = −20.
TEST(WindowSizing, DragRuleKeepsTheWindowWithinTheScreen) {
  const PixelSize window{950, 440};
  const PixelSize image{880, 300};  // wants a window 540 high or 730 wide
  const PixelSize screen{700, 500};
  SizingRect rect{100, 50, 1040, 480};
  WmSizing(WMSZ_RIGHT, rect, window, image, screen);
  EXPECT_EQ(rect, (SizingRect{100, 50, 1040, 550}));
  rect = {100, 50, 1040, 480};
  WmSizing(WMSZ_TOPLEFT, rect, window, image, screen);
  EXPECT_EQ(rect, (SizingRect{100, -20, 1040, 480}));
  rect = {100, 50, 1040, 480};
  WmSizing(WMSZ_BOTTOM, rect, window, image, screen);
  EXPECT_EQ(rect, (SizingRect{100, 50, 800, 480}));
}

// A 2-pixel change beside a larger one is ignored, and two 2-pixel changes alone give 0, while a
// lone 3-pixel change is a drag. A shift of the whole rectangle, or left and right moving
// together, also gives 0.
TEST(WindowSizing, DraggedEdgeIsToldFromTheEdgesThatMoved) {
  const SizingRect before{100, 50, 1050, 490};
  struct Case {
    SizingRect after;
    unsigned edge;
  } cases[] = {
      {{90, 50, 1050, 490}, WMSZ_LEFT},          {{100, 50, 1060, 490}, WMSZ_RIGHT},
      {{100, 40, 1050, 490}, WMSZ_TOP},          {{90, 40, 1050, 490}, WMSZ_TOPLEFT},
      {{100, 40, 1060, 490}, WMSZ_TOPRIGHT},     {{100, 50, 1050, 500}, WMSZ_BOTTOM},
      {{90, 50, 1050, 500}, WMSZ_BOTTOMLEFT},    {{100, 50, 1060, 500}, WMSZ_BOTTOMRIGHT},
      {before, 0},                               {{110, 60, 1060, 500}, 0},  // moved, not resized
      {{90, 50, 1060, 490}, 0},
      // A window manager's rounding of the side nobody dragged is no drag of it.
      {{100, 50, 900, 488}, WMSZ_RIGHT},         {{100, 48, 1050, 430}, WMSZ_BOTTOM},
      {{98, 50, 1050, 492}, 0},                  {{100, 50, 1053, 490}, WMSZ_RIGHT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DraggedEdge(before, c.after), c.edge)
        << c.after.Left << "," << c.after.Top << "," << c.after.Right << "," << c.after.Bottom;
  }
}

// The corner is converted as (device − screen origin) / scale + origin and the size separately,
// each rounded with halves going up; right and bottom are then corner plus size. In the odd case,
// left 659 gives 329.5 → 330 and width 1901 gives 950.5 → 951, so right is 1281, not 2560 / 2.
TEST(WindowSizing, DevicePixelsBecomeLogicalAsQtCountsThem) {
  struct Case {
    const char* name;
    SizingRect device;
    PixelScale scale;
    SizingRect logical;
  } cases[] = {
      {"scale 1", {329, 320, 1279, 760}, {0, 0, 1}, {329, 320, 1279, 760}},
      {"scale 2", {658, 640, 2558, 1520}, {0, 0, 2}, {329, 320, 1279, 760}},
      {"odd device pixels round", {659, 641, 2560, 1522}, {0, 0, 2}, {330, 321, 1281, 762}},
      {"a second screen keeps its corner", {1280 + 200, 100, 1280 + 600, 300}, {1280, 0, 2}, {1380, 50, 1580, 150}},
      {"left of the first screen", {-1000, 0, -600, 200}, {-1280, 0, 2}, {-1140, 0, -940, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLogical(c.device, c.scale), c.logical) << c.name;
}

// The first side is converted and rounded on its own, and the second side is the rounded sum minus
// the first. For 29 and 5 at scale 1.5, the sum 34 gives 22.67 → 23, the first side gives 19.33 →
// 19, and the second is 23 − 19 = 4.
TEST(WindowSizing, FrameWidthsAreConvertedAsTheirSumPerAxis) {
  struct Case {
    const char* name;
    FrameSides device;
    double scale;
    FrameSides logical;
  } cases[] = {
      {"scale 1", {1, 1}, 1, {1, 1}},
      {"even widths", {4, 20}, 2, {2, 10}},
      {"odd sides of an even sum", {5, 5}, 2, {3, 2}},  // 5 in all, not 3 + 3
      {"title bar and border", {29, 5}, 2, {15, 2}},     // 17 in all
      {"an odd sum", {37, 0}, 2, {19, 0}},               // 18.5: a device pixel off either way
      {"scale 1.5", {5, 5}, 1.5, {3, 4}},                // 6.67 in all
      {"scale 1.5, title bar", {29, 5}, 1.5, {19, 4}},   // 22.67 in all
      {"none", {0, 0}, 2, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLogical(c.device, {0, 0, c.scale}), c.logical) << c.name;
}

// A kept length is a logical length whose device length, rounded from length × scale, is base plus
// a whole number of increments. The result is the kept length whose device length is nearest the
// given length's, taking the longer on a tie.
TEST(WindowSizing, KeptLengthsKeepToTheResizeIncrement) {
  struct Case {
    const char* name;
    int length;
    int base;
    int increment;
    double scale;
    int kept;
  } cases[] = {
      {"no increment", 943, 0, 1, 1.5, 943},
      {"whole factor", 943, 0, 2, 2, 943},  // 1886 device pixels
      {"already kept", 944, 0, 2, 1.5, 944},  // 1416
      {"the longer of two as near", 943, 0, 2, 1.5, 944},  // 1414.5 rounds to 1415; 944 gives 1416
      {"shorter when nearer", 942, 0, 2, 1.5, 941},  // 1413; 941 gives 1412, 943 and 944 are further
      {"from a base", 943, 1, 2, 1.5, 943},  // 1415 is 1 + 707 × 2
      {"a factor of 2.5", 9, 0, 3, 2.5, 7},  // 22.5 rounds to 23; 7 gives 18, 12 gives 30
  };
  for (const Case& c : cases) EXPECT_EQ(KeptLength(c.length, c.base, c.increment, {0, 0, c.scale}), c.kept) << c.name;
}

TEST(WindowSizing, DragRuleOnDevicePixelsMovesOnlyTheNamedEdge) {
  // At scale 2 a window of 950 by 440 logical pixels whose 880 by 300 image
  // wants to be 400 high, or 660 wide.
  const PixelSize window{950, 440};
  const PixelSize image{880, 300};
  const PixelScale scale{0, 0, 2};
  const SizingRect proposed{201, 101, 2101, 981};  // odd edges, which no logical edge maps to exactly
  // Only the dragged edge moves. At scale 2 the wanted sizes become 1080 high and 1460 wide,
  // measured from the edge that stays, so the unmoved odd edges keep their device positions
  // instead of being rounded through logical pixels.
  struct Case {
    unsigned edge;
    SizingRect expected;
  } cases[] = {
      {WMSZ_RIGHT, {201, 101, 2101, 101 + 2 * 540}},
      {WMSZ_BOTTOM, {201, 101, 201 + 2 * 730, 981}},
      {WMSZ_TOPLEFT, {201, 981 - 2 * 540, 2101, 981}},
      {0, proposed},
  };
  for (const Case& c : cases) {
    SizingRect rect = proposed;
    WmSizingOnDevice(c.edge, rect, window, image, {1280, 1024}, scale);
    EXPECT_EQ(rect, c.expected) << "edge " << c.edge;
  }
}
