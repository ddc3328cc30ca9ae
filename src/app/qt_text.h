#pragma once

// Texts pass between the engine and Qt as UTF-8; the system's own line breaks
// are CR LF, which Qt's labels and message boxes want as a plain LF.

#include <QString>
#include <string>

inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
