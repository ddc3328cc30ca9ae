#pragma once

// The drawing surface of the result diagram: an image control showing a
// bitmap, and the canvas that paints on that bitmap. The canvas keeps its
// brush, pen and font between calls; every drawing call uses them as they
// are at that moment. Coordinates are pixels, x to the right and y downward
// from the bitmap's top left corner; drawing outside the bitmap is clipped.
// The app implements these on Qt, the tests with a recording fake.

#include <cstdint>
#include <string>

/// A colour as $00BBGGRR: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

/// A set of font styles; 0 is the normal style.
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1u << 0;
constexpr TFontStyles fsItalic = 1u << 1;

struct TBrush {
  TColor Color = 0xFFFFFF;
  TBrushStyle Style = bsSolid;
};

/// Outlines are one pixel wide.
struct TPen {
  TColor Color = 0x000000;
};

struct TFont {
  TColor Color = 0x000000;
  int Size = 8;  // points, at 96 pixels per inch
  TFontStyles Style = 0;
};

/// A rectangle whose right column and bottom row lie outside it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  /// Fills `rect` with the brush colour; a clear brush paints nothing.
  virtual void FillRect(const TRect& rect) = 0;
  /// Outlines the box from (X1, Y1) to (X2, Y2) in the pen colour and fills
  /// its interior with the brush (a clear brush leaves it). Column X2 and row
  /// Y2 lie outside the box.
  virtual void Rectangle(int X1, int Y1, int X2, int Y2) = 0;
  /// Draws `text` (UTF-8) in the font with its top left corner at (X, Y). A
  /// solid brush first fills the text's cell; a clear brush leaves the
  /// background behind the letters untouched.
  virtual void TextOut(int X, int Y, const std::string& text) = 0;
  /// The size in pixels of `text` in the current font.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  TBrush Brush;
  TPen Pen;
  TFont Font;
};

/// An image control on the window, showing a bitmap.
class TImage {
 public:
  virtual ~TImage() = default;

  /// The control's size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// The size of its client area; an image has no border, so the same.
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  /// The canvas of the bitmap shown. An image that shows no bitmap yet is
  /// first given one of its own size. The canvas lives as long as the image.
  virtual TCanvas& Canvas() = 0;
  /// Resize the bitmap; what it showed stays at the top left.
  virtual void SetBitmapWidth(int pixels) = 0;
  virtual void SetBitmapHeight(int pixels) = 0;
};
