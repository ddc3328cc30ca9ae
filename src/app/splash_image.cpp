/*
 * Draws the QMovie's current frame and repaints on each frame change. The frame is scaled to the
 * largest size that fits the widget with its aspect ratio kept.
 */
#include "app/splash_image.h"

#include <QPainter>

QtSplashImage::QtSplashImage(const QString& file_name, QWidget* parent) : QWidget(parent), movie_(file_name) {
  connect(&movie_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
}

void QtSplashImage::paintEvent(QPaintEvent*) {
  const QPixmap frame = movie_.currentPixmap();
  if (frame.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize fitted = frame.size().scaled(size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), fitted), frame);
}
