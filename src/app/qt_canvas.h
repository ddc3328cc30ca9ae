#pragma once

// TCanvas on a Qt bitmap (a QImage in RGB32), painted with QPainter without
// antialiasing for shapes, so every box covers exactly the pixels it names.
//
// Text: the face is Tahoma (Debian's fonts-wine copy is loaded when present;
// otherwise the system's sans-serif stands in). A size of S points is drawn
// S * 96 / 72 pixels high, rounded, as on a 96 dpi screen; at least 1 pixel.
// Outlines are one pixel wide.

#include <QImage>
#include <functional>
#include <string>

#include "platform/graphics.h"

class QFont;

/// `colour` ($00BBGGRR) as an opaque QColor; the top byte is ignored.
QColor ToQColor(TColor colour);

class QtCanvas : public TCanvas {
 public:
  /// `changed` is called after every change of the bitmap's pixels or size.
  explicit QtCanvas(std::function<void()> changed = {});

  void FillRect(const TRect& rect) override;
  void Rectangle(int X1, int Y1, int X2, int Y2) override;
  void TextOut(int X, int Y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  /// Whether the canvas has been given a bitmap yet (it may be 0 by 0).
  bool HasBitmap() const { return has_bitmap_; }
  /// Resizes the bitmap; the old pixels stay at the top left, new ones are white.
  void SetBitmapSize(int width, int height);
  int BitmapWidth() const { return width_; }
  int BitmapHeight() const { return height_; }
  const QImage& Bitmap() const { return bitmap_; }

 private:
  QFont CurrentFont() const;
  void Changed();

  QImage bitmap_;  // null while either side is 0
  bool has_bitmap_ = false;
  int width_ = 0;
  int height_ = 0;
  std::function<void()> changed_;
};
