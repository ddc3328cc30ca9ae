/*
 * Implements the engine's canvas on a QImage. FillRect, Rectangle and TextOut paint with a fresh
 * QPainter each call and report every change through the callback. Text uses a Tahoma QFont that
 * falls back to a sans-serif face and is sized from points at 96 dpi.
 */
#include "app/qt_canvas.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

// Tahoma is the face the diagram was designed for. Debian ships a
// metric-compatible copy with Wine's fonts; register it when it is there.
void LoadTahoma() {
  // The lambda runs once per process, however many canvases are made.
  static const bool loaded = [] {
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
      if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
    return true;
  }();
  (void)loaded;
}

// Points to pixels at 96 dpi, rounded half up like the Windows MulDiv.
int PixelSize(int points) { return std::max(1, (points * 96 + 36) / 72); }

}  // namespace

// The low byte is red, the next green, the next blue: 0x0000FF is pure red.
QColor ToQColor(TColor colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QtCanvas::QtCanvas(std::function<void()> changed) : changed_(std::move(changed)) { LoadTahoma(); }

// Negative sizes count as 0. The first call always builds a bitmap, even 0 by 0, because
// has_bitmap_ is still false. A 0-sided QImage is null, so nothing is filled or copied, and the
// old pixels are clipped to the new size.
void QtCanvas::SetBitmapSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (has_bitmap_ && width == width_ && height == height_) return;
  QImage resized(width, height, QImage::Format_RGB32);
  if (!resized.isNull()) {
    resized.fill(Qt::white);
    if (!bitmap_.isNull()) QPainter(&resized).drawImage(0, 0, bitmap_);
  }
  bitmap_ = std::move(resized);
  has_bitmap_ = true;
  width_ = width;
  height_ = height;
  Changed();
}

void QtCanvas::FillRect(const TRect& rect) {
  // Right and Bottom are exclusive, so a rect from 2 to 5 fills columns 2, 3 and 4.
  if (bitmap_.isNull() || Brush.Style == bsClear) return;
  QPainter(&bitmap_).fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                              ToQColor(Brush.Color));
  Changed();
}

// X2 and Y2 are exclusive. Rectangle(0, 0, 5, 3) draws outline columns 0 and 4 and rows 0 and 2,
// and fills only the 3 by 1 interior. Boxes 2 or less wide or high get no fill.
void QtCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
  const int width = X2 - X1, height = Y2 - Y1;
  if (bitmap_.isNull() || width == 0 || height == 0) return;
  QPainter painter(&bitmap_);
  if (Brush.Style == bsSolid && width > 2 && height > 2) {
    painter.fillRect(QRect(X1 + 1, Y1 + 1, width - 2, height - 2), ToQColor(Brush.Color));
  }
  const QColor pen = ToQColor(Pen.Color);
  painter.fillRect(QRect(X1, Y1, width, 1), pen);
  painter.fillRect(QRect(X1, Y2 - 1, width, 1), pen);
  painter.fillRect(QRect(X1, Y1, 1, height), pen);
  painter.fillRect(QRect(X2 - 1, Y1, 1, height), pen);
  Changed();
}

// Y is the top of the text. The baseline sits ascent below it, and a solid brush first fills the
// text's advance by the font's height.
void QtCanvas::TextOut(int X, int Y, const std::string& text) {
  if (bitmap_.isNull()) return;
  const QFont font = CurrentFont();
  const QFontMetrics metrics(font);
  const QString qtext = QString::fromStdString(text);
  QPainter painter(&bitmap_);
  if (Brush.Style == bsSolid) {
    painter.fillRect(QRect(X, Y, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(Brush.Color));
  }
  painter.setFont(font);
  painter.setPen(ToQColor(Font.Color));
  painter.drawText(X, Y + metrics.ascent(), qtext);
  Changed();
}

int QtCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(CurrentFont()).horizontalAdvance(QString::fromStdString(text));
}

// The height depends only on the font, not on the text.
int QtCanvas::TextHeight(const std::string&) { return QFontMetrics(CurrentFont()).height(); }

QFont QtCanvas::CurrentFont() const {
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PixelSize(Font.Size));
  font.setBold((Font.Style & fsBold) != 0);
  font.setItalic((Font.Style & fsItalic) != 0);
  return font;
}

// An empty callback makes changes silent.
void QtCanvas::Changed() {
  if (changed_) changed_();
}
