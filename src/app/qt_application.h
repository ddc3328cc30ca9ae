#pragma once

// The platform services on Qt. Message boxes are captioned with the
// application display name, which the window sets as its title; their
// buttons are Qt's own and read in the user's language. Every method is
// virtual so that tests can answer the boxes and run the engine's pauses on a
// fast clock.

#include <QTranslator>
#include <random>
#include <string>

#include "platform/application.h"

class QtApplication : public TApplication {
 public:
  /// Seeds Random from the clock, once, and installs Qt's translation of its
  /// standard buttons for the user's locale while it lives, where Qt has one.
  QtApplication();

  void ProcessMessages() override;
  void Sleep(int milliseconds) override;
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  int Random(int range) override;
  TDateTime Now() override;
  std::string DecimalSeparator() override;

 private:
  std::mt19937 random_;
  QTranslator qt_texts_;
};
