#pragma once

// An image and canvas for drawing tests: every drawing call is recorded
// together with the brush, pen and font it was made with. Text is measured
// with a fixed metric: each character is Font.Size * 3 / 4 pixels wide, one
// more in a bold or italic style, and every text is Font.Size * 3 / 2 high.

#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"

struct DrawCall {
  enum Kind { kFillRect, kRectangle, kTextOut };
  Kind kind;
  int x1, y1, x2, y2;  // TextOut: x1, y1 only
  std::string text;
  TBrush brush;
  TPen pen;
  TFont font;
};

class RecordingCanvas : public TCanvas {
 public:
  void FillRect(const TRect& rect) override;
  void Rectangle(int X1, int Y1, int X2, int Y2) override;
  void TextOut(int X, int Y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  /// The calls of one kind, in order.
  std::vector<DrawCall> Calls(DrawCall::Kind kind) const;
  /// The texts drawn, in order.
  std::vector<std::string> Texts() const;

  std::vector<DrawCall> calls;
  int fail_at_call = -1;  // the drawing call with this index throws Exception

 private:
  void Record(const DrawCall& call);
};

class RecordingImage : public TImage {
 public:
  RecordingImage(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int ClientWidth() const override { return width_; }
  int ClientHeight() const override { return height_; }
  TCanvas& Canvas() override { return canvas; }
  void SetBitmapWidth(int pixels) override { bitmap_sizes.push_back({'W', pixels}); }
  void SetBitmapHeight(int pixels) override { bitmap_sizes.push_back({'H', pixels}); }

  RecordingCanvas canvas;
  std::vector<std::pair<char, int>> bitmap_sizes;  // ('W' or 'H', pixels), in order

 private:
  int width_;
  int height_;
};
