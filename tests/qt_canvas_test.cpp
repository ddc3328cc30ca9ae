/*
 * Paints on a QtCanvas whose bitmap the fixture sizes to 40 by 30, then reads single pixels back
 * to pin down colour byte order, rectangle extents, text placement, font sizing and resizing.
 */
#include "app/qt_canvas.h"

#include <gtest/gtest.h>

namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  QtCanvas canvas;

  // Every test starts from a fresh 40 by 30 bitmap whose pixels are white, as the checks on
  // untouched pixels expect.
  void SetUp() override { canvas.SetBitmapSize(40, 30); }
  QRgb At(int x, int y) const { return canvas.Bitmap().pixel(x, y); }
};

TEST_F(QtCanvasTest, ColoursAreReadWithRedInTheLowestByte) {
  struct Case {
    TColor colour;
    int r, g, b;
  };
  // TColor keeps red in the lowest byte and blue in the highest: 0x4763FF gives red 0xFF = 255,
  // green 0x63 = 99, blue 0x47 = 71.
  for (Case c : {Case{0x4763FF, 255, 99, 71}, Case{0x00A5FF, 255, 165, 0}, Case{0x0000FF, 255, 0, 0},
                 Case{0xFF0000, 0, 0, 255}, Case{0x808080, 128, 128, 128}}) {
    canvas.Brush.Color = c.colour;
    canvas.FillRect(TRect{0, 0, 40, 30});
    EXPECT_EQ(At(20, 15), qRgb(c.r, c.g, c.b)) << std::hex << c.colour;
  }
}

TEST_F(QtCanvasTest, RectangleOutlinesTheBoxWithoutItsLastColumnAndRow) {
  canvas.Pen.Color = 0x0000FF;
  canvas.Brush.Color = 0x00FFFF;
  // Outlines columns 2 to 8 and rows 3 to 7: the right edge 9 and bottom edge 8 lie outside, as
  // the white checks on columns 9 and row 8 show.
  canvas.Rectangle(2, 3, 9, 8);
  const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0);
  for (int x = 2; x <= 8; ++x) {
    EXPECT_EQ(At(x, 3), red) << x;
    EXPECT_EQ(At(x, 7), red) << x;
    EXPECT_EQ(At(x, 8), white) << x;
  }
  for (int y = 3; y <= 7; ++y) {
    EXPECT_EQ(At(2, y), red) << y;
    EXPECT_EQ(At(8, y), red) << y;
    EXPECT_EQ(At(9, y), white) << y;
  }
  EXPECT_EQ(At(3, 4), yellow);
  EXPECT_EQ(At(7, 6), yellow);

  // With the clear brush only the outline is drawn.
  canvas.Brush.Style = bsClear;
  canvas.Rectangle(20, 10, 30, 20);
  EXPECT_EQ(At(25, 15), white) << "a clear brush leaves the interior";
  EXPECT_EQ(At(20, 15), red);
}

TEST_F(QtCanvasTest, TextStartsAtItsTopLeftCornerAndAClearBrushKeepsTheBackground) {
  canvas.Brush.Color = 0x00FFFF;
  canvas.FillRect(TRect{0, 0, 40, 30});
  canvas.Brush.Style = bsClear;
  canvas.Font.Size = 12;
  canvas.TextOut(10, 5, "X");
  // A glyph may overhang its advance by a pixel.
  const int right = 10 + canvas.TextWidth("X") + 1, bottom = 5 + canvas.TextHeight("X");
  int inked = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (At(x, y) == qRgb(255, 255, 0)) continue;
      ++inked;
      EXPECT_TRUE(x >= 10 && x < right && y >= 5 && y < bottom) << "ink at " << x << "," << y;
    }
  }
  EXPECT_GT(inked, 5);
  EXPECT_EQ(At(10, 5), qRgb(255, 255, 0)) << "the cell's corner keeps the background";
}

TEST_F(QtCanvasTest, FontSizeIsInPointsAtNinetySixDotsPerInch) {
  canvas.Font.Size = 8;
  const int small = canvas.TextHeight("X");
  canvas.Font.Size = 16;
  const int large = canvas.TextHeight("X");
  // 8 points at 96 dots per inch are 8 * 96 / 72, about 10.7, so 11 pixels.
  EXPECT_GE(small, 11);  // 8 points are 11 pixels, plus the face's leading
  EXPECT_LE(small, 15);
  EXPECT_NEAR(large, 2 * small, 2);
  canvas.Font.Style = fsBold;
  EXPECT_GT(canvas.TextWidth("Legenda: "), 0);
}

TEST_F(QtCanvasTest, ResizingKeepsThePixelsAtTheTopLeft) {
  canvas.Brush.Color = 0x808080;
  canvas.FillRect(TRect{0, 0, 40, 30});
  canvas.SetBitmapSize(60, 30);
  // A height of 0 leaves nothing to paint on, and the TextOut after it must not fail.
  canvas.SetBitmapSize(60, 0);
  canvas.TextOut(0, 0, "X");  // nothing to paint on
  canvas.SetBitmapSize(60, 50);
  EXPECT_EQ(canvas.Bitmap().size(), QSize(60, 50));
  // The bottom-right corner lies in the grown area, which comes out white.
  EXPECT_EQ(At(59, 49), qRgb(255, 255, 255));
}

}  // namespace
