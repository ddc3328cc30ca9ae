/*
 * Backs the image control with a QtCanvas whose change callback schedules a repaint. Canvas()
 * creates the bitmap at the widget's size on first use, and paintEvent draws it unscaled.
 */
#include "app/qt_image.h"

#include <QPainter>

QtImageControl::QtImageControl(QWidget* parent) : QWidget(parent), canvas_([this] { update(); }) {}

TCanvas& QtImageControl::Canvas() {
  if (!canvas_.HasBitmap()) canvas_.SetBitmapSize(width(), height());
  return canvas_;
}

void QtImageControl::SetBitmapWidth(int pixels) { canvas_.SetBitmapSize(pixels, canvas_.BitmapHeight()); }

void QtImageControl::SetBitmapHeight(int pixels) { canvas_.SetBitmapSize(canvas_.BitmapWidth(), pixels); }

bool QtImageControl::SavePng(const QString& path) const {
  // Checking isNull first means a control that was never painted returns false without trying to
  // write a file.
  return !canvas_.Bitmap().isNull() && canvas_.Bitmap().save(path, "PNG");
}

void QtImageControl::paintEvent(QPaintEvent*) {
  if (!canvas_.Bitmap().isNull()) QPainter(this).drawImage(0, 0, canvas_.Bitmap());
}
