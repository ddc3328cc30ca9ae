/*
 * Makes the embedded resources and two Tahoma font files available to Qt, and builds the window
 * icon from five embedded square pictures.
 */
#include "app/app_resources.h"

#include <QFontDatabase>

void InstallAppResources() {
  Q_INIT_RESOURCE(tarvolo);
  for (const char* face : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
    QFontDatabase::addApplicationFont(QString::fromUtf8(face));
}

QIcon ApplicationIcon() {
  QIcon icon;
  // Each size N loads ":/icon_N.png" as the N by N picture.
  for (int size : {16, 32, 48, 64, 128}) icon.addFile(QStringLiteral(":/icon_%1.png").arg(size), QSize(size, size));
  return icon;
}
