#pragma once

// The splash picture: an animated GIF scaled up or down to fit the control
// with its proportions kept, drawn from the control's top-left corner.

#include <QMovie>
#include <QWidget>

class QtSplashImage : public QWidget {
  Q_OBJECT
 public:
  QtSplashImage(const QString& file_name, QWidget* parent = nullptr);

  /// Starts the animation, which repeats as the picture says.
  void Animate() { movie_.start(); }
  QMovie& Movie() { return movie_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QMovie movie_;
};
