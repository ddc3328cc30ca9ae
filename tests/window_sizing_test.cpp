#include "app/window_sizing.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(HeightRuleWindowHeight({950, 440}, {880, 300}, 500), 500) << "no taller than the screen";
}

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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DraggedEdge(before, c.after), c.edge)
        << c.after.Left << "," << c.after.Top << "," << c.after.Right << "," << c.after.Bottom;
  }
}
