#pragma once

// The Qt platform services for window tests: real event processing, but the
// engine's pauses run on a fast clock, message boxes are recorded and
// answered instead of shown, random draws come from a script, and a hook
// stands for the user acting whenever pending messages are processed.

#include <QTest>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/qt_application.h"

class TestApplication : public QtApplication {
 public:
  TestApplication() { SetApplication(this); }
  ~TestApplication() override { SetApplication(nullptr); }
  TestApplication(const TestApplication&) = delete;
  TestApplication& operator=(const TestApplication&) = delete;

  void ProcessMessages() override {
    QtApplication::ProcessMessages();
    if (on_process) on_process();
  }
  void Sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (on_message) on_message(text);
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return yes_answer;
  }
  void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }
  int Random(int range) override {
    if (draws.empty()) {
      QTest::qFail("an unscripted random draw", __FILE__, __LINE__);
      return range - 1;
    }
    const int draw = draws.front();
    draws.pop_front();
    return draw;
  }

  std::function<void()> on_process;
  std::function<void(const std::string&)> on_message;
  std::vector<int> sleeps;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool yes_answer = true;
  std::vector<std::string> opened_urls;
  std::deque<int> draws;
};
