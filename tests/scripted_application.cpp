/*
 * Records each platform call in a public field for the test to inspect, and answers from fields
 * that the test scripts. The constructor installs the object as the application and the destructor
 * removes it.
 */
#include "scripted_application.h"

#include <gtest/gtest.h>

ScriptedApplication::ScriptedApplication() { SetApplication(this); }

ScriptedApplication::~ScriptedApplication() { SetApplication(nullptr); }

void ScriptedApplication::ProcessMessages() {
  ++process_count;
  if (on_process) on_process();
}

void ScriptedApplication::Sleep(int milliseconds) {
  clock_ms += milliseconds;
  sleeps.push_back(milliseconds);
}

void ScriptedApplication::ShowMessage(const std::string& text) {
  messages.push_back(text);
  if (on_message) on_message(text);
}

bool ScriptedApplication::AskYesNo(const std::string& text) {
  yes_no_questions.push_back(text);
  return yes_answer;
}

void ScriptedApplication::OpenUrl(const std::string& url) { opened_urls.push_back(url); }

// A draw that was not scripted fails the test but still returns range - 1, the top of the range,
// so the caller can go on.
int ScriptedApplication::Random(int range) {
  ++draws_taken;
  if (draws.empty()) {
    ADD_FAILURE() << "a random value was drawn that the test did not script";
    return range - 1;
  }
  int value = draws.front();
  draws.pop_front();
  return value;
}

// TDateTime counts days, so milliseconds are divided by 86,400,000; for example, 43,200,000 ms
// adds 0.5 day.
TDateTime ScriptedApplication::Now() { return start + static_cast<double>(clock_ms) / 86400000.0; }
