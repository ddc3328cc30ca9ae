#pragma once

// The window's built-in resources (splash picture, icon) and its fonts.

#include <QIcon>

/// Makes the embedded resources available and registers the Tahoma-compatible
/// face of Debian's fonts-wine when it is installed; where it is not, the
/// window's fonts fall back to a sans-serif face. Call once, after the
/// QApplication exists.
void InstallAppResources();

/// The application icon at 16 to 128 pixels.
QIcon ApplicationIcon();
