#pragma once

// QtImageControl: the window's image control. It shows its bitmap at its top
// left corner (unscaled, in logical pixels) and repaints whenever the canvas
// changes it. Width and Height are the widget's size; the bitmap keeps its own
// size until it is set, and is first created at the widget's size when the
// canvas is asked for. The canvas keeps brush, pen and font between paints.

#include <QWidget>

#include "app/qt_canvas.h"
#include "platform/graphics.h"

class QtImageControl : public QWidget, public TImage {
 public:
  explicit QtImageControl(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }
  int ClientWidth() const override { return width(); }
  int ClientHeight() const override { return height(); }
  TCanvas& Canvas() override;
  void SetBitmapWidth(int pixels) override;
  void SetBitmapHeight(int pixels) override;

  /// The bitmap shown; null until something has been painted.
  const QImage& Bitmap() const { return canvas_.Bitmap(); }
  /// Writes the bitmap to `path` as PNG; false when that failed or there is none.
  bool SavePng(const QString& path) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QtCanvas canvas_;
};
