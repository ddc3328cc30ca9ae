#pragma once

#include <stdexcept>
#include <string>

/// The general exception of the system: raised on inconsistent table data or an
/// invalid argument, carrying a message that names the bad value. The window
/// shows the message in a message box and goes on.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}

  /// The text the exception was created with.
  std::string Message() const { return what(); }
};
