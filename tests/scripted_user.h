#pragma once

// A user who answers the engine's questions from a script. Each step acts on
// the question that is waiting when messages are next processed; a question
// that finds the script empty fails the test and closes the window, so a
// wrong script cannot hang a test.

#include <deque>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "fake_controls.h"
#include "scripted_application.h"

class ScriptedUser {
 public:
  ScriptedUser(ScriptedApplication& app, FakeRadioGroup& group, THonosPlus& engine);

  ScriptedUser& Choose(int index);
  /// Chooses `index` for each of the next `count` questions.
  ScriptedUser& ChooseEach(int index, int count);
  ScriptedUser& Back();
  ScriptedUser& Close();
  /// Picks `index` and presses Back within the same round of message processing.
  ScriptedUser& ChooseAndBack(int index);
  /// Picks `index`; Back arrives while the chosen answer is still shown.
  ScriptedUser& ChooseThenBackInPause(int index);
  /// Picks `index`; the window is closed while the chosen answer is still shown.
  ScriptedUser& ChooseThenCloseInPause(int index);
  /// Lets `rounds` rounds of message processing pass without acting.
  ScriptedUser& Wait(int rounds);

  /// The caption of every question asked, in order.
  const std::vector<std::string>& asked() const { return asked_; }
  /// Whether every scripted step has been used.
  bool done() const { return steps_.empty(); }
  /// Whether the user has closed the window.
  bool closed() const { return closed_; }

 private:
  enum class Kind { kChoose, kBack, kClose, kChooseAndBack, kChooseThenBack, kChooseThenClose, kWait };
  struct Step {
    Kind kind;
    int value;
  };
  void Act();
  void ActOnQuestion(Step step);
  void CloseWindow();

  FakeRadioGroup& group_;
  THonosPlus& engine_;
  std::deque<Step> steps_;
  std::vector<std::string> asked_;
  int seen_waits_ = 0;
  Kind pause_action_ = Kind::kWait;  // kBack or kClose while a chosen answer is shown
  bool closed_ = false;
};
