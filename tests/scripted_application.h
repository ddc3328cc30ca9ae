#pragma once

// Platform services for engine tests: a virtual clock that Sleep advances
// without sleeping, scripted random draws, recorded message boxes and web
// addresses, and a hook that stands for the user acting whenever pending
// messages are processed. Installs itself for its lifetime.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"

class ScriptedApplication : public TApplication {
 public:
  ScriptedApplication();
  ~ScriptedApplication() override;
  ScriptedApplication(const ScriptedApplication&) = delete;
  ScriptedApplication& operator=(const ScriptedApplication&) = delete;

  void ProcessMessages() override;
  void Sleep(int milliseconds) override;
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  /// The next of `draws`; a test failure when none is left.
  int Random(int range) override;
  TDateTime Now() override;
  std::string DecimalSeparator() override { return decimal_separator; }

  /// Run at every ProcessMessages: the scripted user acts here.
  std::function<void()> on_process;
  /// Run while a message box is shown (after it is recorded), as the window's
  /// own message processing would: a Back or a close can arrive then.
  std::function<void(const std::string&)> on_message;
  int process_count = 0;
  long long clock_ms = 0;
  std::vector<int> sleeps;
  std::vector<std::string> messages;
  std::vector<std::string> yes_no_questions;
  bool yes_answer = false;
  std::vector<std::string> opened_urls;
  std::deque<int> draws;
  int draws_taken = 0;
  std::string decimal_separator = ",";
  /// Now() is this date-time plus the virtual clock.
  TDateTime start = 46000.5;
};
