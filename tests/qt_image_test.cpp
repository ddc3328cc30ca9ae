/*
 * Paints the result diagram of a completed route into a real Qt image and reads back pixels to
 * check box colours, one-pixel red box outlines, the mark of an answer and writing the image as
 * PNG. Each test first calls Paint, which sizes the image to 806 by 358, builds a route from the
 * given answers, selects the type in the list and lets the route's engine paint into the image and
 * panel. Centre turns an item and a severity into pixel coordinates, so the checks need no layout
 * of their own.
 */
#include "app/qt_image.h"

#include <gtest/gtest.h>

#include <optional>

#include "completed_route.h"

namespace {

// Items answered as a client might after the full route.
const Answers kFullRoute = {2, 1, 0, 3, 1, 2, 0, 0, 2, 1, 3, 2, 1, 0, 4, 0, 2, 1, 0};
// One answer only, in a box that no test below looks at.
const Answers kOneAnswer = {-1, -1, -1, -1, -1, -1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1};

class QtImageTest : public ::testing::Test {
 protected:
  std::optional<CompletedRoute> route;
  FakeComboBox list;
  FakePanel panel;
  QtImageControl image;

  void Paint(const std::string& type, const Answers& answers) {
    image.resize(806, 358);
    // emplace destroys any earlier route first, so each Paint starts from these answers alone.
    route.emplace(answers);
    AddSelectedEntry(list, type);
    route->engine().VerversResultaat(image, list, panel);
  }
  QRgb At(int x, int y) const { return image.Bitmap().pixel(x, y); }
  // Box centre of item `item` (1..19) at severity `ernst` in an 806 by 358 image.
  static QPoint Centre(int item, int ernst) { return {603 + 40 * ernst, 27 + 16 * (item - 1)}; }
};

TEST_F(QtImageTest, BoxesShowTheColoursOfTheirLetters) {
  Paint("ZT01", kOneAnswer);  // severity 0 of ZT01: "KVKKKMNNVKKVKKVKVKG"
  ASSERT_EQ(image.Bitmap().size(), QSize(806, 358));
  struct Case {
    int item;
    QRgb colour;
  };
  for (Case c : {Case{6, qRgb(255, 99, 71)}, Case{2, qRgb(255, 165, 0)}, Case{1, qRgb(255, 255, 0)},
                 Case{7, qRgb(255, 255, 255)}, Case{19, qRgb(128, 128, 128)}}) {
    // Centre(1, 0) is (603, 27), the middle of the box drawn as Rectangle(584, 20, 622, 34).
    const QPoint p = Centre(c.item, 0);
    EXPECT_EQ(At(p.x(), p.y()), c.colour) << "HV" << c.item;
  }
  EXPECT_EQ(At(210, 347), qRgb(255, 99, 71)) << "legend box 0";
  EXPECT_TRUE(panel.visible);
}

TEST_F(QtImageTest, BoxOutlinesAreOnePixelOfRedInsideTheirCoordinates) {
  Paint("ZT01", kOneAnswer);  // HV01 at severity 0 is Rectangle(584, 20, 622, 34)
  const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255), yellow = qRgb(255, 255, 0);
  // The outline covers columns 584 to 621 and rows 20 to 33, so Right and Bottom themselves stay
  // outside, as the white pixels at x 622 and y 34 show.
  EXPECT_EQ(At(584, 27), red);
  EXPECT_EQ(At(621, 27), red);
  EXPECT_EQ(At(603, 20), red);
  EXPECT_EQ(At(603, 33), red);
  EXPECT_EQ(At(585, 27), yellow);
  EXPECT_EQ(At(603, 32), yellow);
  EXPECT_EQ(At(622, 27), white);
  EXPECT_EQ(At(603, 34), white);
}

TEST_F(QtImageTest, AnAnswerIsMarkedInItsBox) {
  Paint("ZT01", kFullRoute);
  const QPoint p = Centre(1, 2);  // HV01 answered 2: K, yellow
  int dark = 0;
  // Counts pixels with a grey level below 100 in the 9 by 9 square around the centre (683, 27);
  // more than 4 of those 81 pixels count as a mark.
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) dark += qGray(At(p.x() + dx, p.y() + dy)) < 100;
  }
  EXPECT_GT(dark, 4) << "an X in the box";
}

TEST_F(QtImageTest, WritesTheDiagramOfAFullRouteAsPng) {
  Paint("ZT03", kFullRoute);
  const QString path = QStringLiteral(TARVOLO_BUILD_DIR "/diagram_full_route.png");
  // Writes into the build directory, then reads the file back to check that the saved size
  // matches.
  ASSERT_TRUE(image.SavePng(path));
  EXPECT_EQ(QImage(path).size(), QSize(806, 358));
}

}  // namespace
