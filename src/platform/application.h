#pragma once

// The services of the platform that the engine and the window rely on, behind
// one replaceable implementation: the app installs the Qt one at start, tests
// install a scripted user with a virtual clock. The engine finds them through
// Application(), so nothing has to be passed into it.

#include <string>

/// A date and time as days since 1899-12-30 00:00, the fraction being the time
/// of day. 0 means "no date".
using TDateTime = double;

class TApplication {
 public:
  virtual ~TApplication() = default;

  /// Handles every pending window message (input, painting, clicks, close
  /// requests) and returns when none is left; never waits for a new one.
  virtual void ProcessMessages() = 0;
  /// Suspends the calling thread for `milliseconds`.
  virtual void Sleep(int milliseconds) = 0;
  /// Shows `text` in a modal box with one OK button and no icon, captioned
  /// with the application title; returns when the user has dismissed it.
  virtual void ShowMessage(const std::string& text) = 0;
  /// Shows `text` in a modal box with the buttons Yes (the default) and No;
  /// true only when Yes was pressed.
  virtual bool AskYesNo(const std::string& text) = 0;
  /// Opens `url` in the default browser; failures are not reported.
  virtual void OpenUrl(const std::string& url) = 0;
  /// A pseudo-random integer from 0 to range - 1 (range > 0), each equally likely.
  virtual int Random(int range) = 0;
  /// The current local date and time.
  virtual TDateTime Now() = 0;
  /// The decimal separator of the user's locale, e.g. "," for Dutch.
  virtual std::string DecimalSeparator() = 0;
};

/// Installs the services used from now on; the caller keeps ownership and
/// must keep them alive while installed. nullptr uninstalls.
void SetApplication(TApplication* application);

/// The installed services. Throws std::logic_error when none are installed.
TApplication& Application();
