/*
 * Holds a queue of steps that Act takes one at a time, one for each waiting question, whenever the
 * application processes messages. The constructor points the application's on_process hook at Act,
 * so the user must outlive any message processing. Steps that pick an answer write the group's
 * item_index directly, while Back and Close call the engine.
 */
#include "scripted_user.h"

#include <gtest/gtest.h>

ScriptedUser::ScriptedUser(ScriptedApplication& app, FakeRadioGroup& group, THonosPlus& engine)
    : group_(group), engine_(engine) {
  app.on_process = [this] { Act(); };
}

// The comma operator queues the step and then yields *this, so the calls can be chained.
ScriptedUser& ScriptedUser::Choose(int index) { return steps_.push_back({Kind::kChoose, index}), *this; }

ScriptedUser& ScriptedUser::ChooseEach(int index, int count) {
  for (int i = 0; i < count; ++i) Choose(index);
  return *this;
}

ScriptedUser& ScriptedUser::Back() { return steps_.push_back({Kind::kBack, 0}), *this; }

ScriptedUser& ScriptedUser::Close() { return steps_.push_back({Kind::kClose, 0}), *this; }

ScriptedUser& ScriptedUser::ChooseAndBack(int index) {
  return steps_.push_back({Kind::kChooseAndBack, index}), *this;
}

ScriptedUser& ScriptedUser::ChooseThenBackInPause(int index) {
  return steps_.push_back({Kind::kChooseThenBack, index}), *this;
}

ScriptedUser& ScriptedUser::ChooseThenCloseInPause(int index) {
  return steps_.push_back({Kind::kChooseThenClose, index}), *this;
}

ScriptedUser& ScriptedUser::Wait(int rounds) { return steps_.push_back({Kind::kWait, rounds}), *this; }

// The flag is set before Afsluiten, so closed() already reads true while the engine handles the
// close.
void ScriptedUser::CloseWindow() {
  closed_ = true;
  engine_.Afsluiten();
}

void ScriptedUser::Act() {
  // A question waits when the group is shown and enabled with nothing picked; a disabled group is
  // the pause that follows a pick.
  bool waiting = group_.visible && group_.enabled && group_.item_index == -1;
  if (!waiting) {
    // An action queued by ChooseThenBackInPause or ChooseThenCloseInPause fires only in a round
    // where the group is disabled, and any round that is not waiting clears it.
    if (!group_.enabled && pause_action_ == Kind::kBack) engine_.Terug();
    if (!group_.enabled && pause_action_ == Kind::kClose) CloseWindow();
    pause_action_ = Kind::kWait;
    return;
  }
  // The caption is recorded once for each change of waits, so the rounds that a Wait step spends
  // on one question add no duplicates.
  if (group_.waits != seen_waits_) {
    seen_waits_ = group_.waits;
    asked_.push_back(group_.caption);
  }
  if (steps_.empty()) {
    ADD_FAILURE() << "the script has no answer for \"" << group_.caption << "\"";
    CloseWindow();
    return;
  }
  Step step = steps_.front();
  steps_.pop_front();
  ActOnQuestion(step);
}

void ScriptedUser::ActOnQuestion(Step step) {
  switch (step.kind) {
    case Kind::kChoose:
      group_.item_index = step.value;
      break;
    case Kind::kBack:
      engine_.Terug();
      break;
    case Kind::kClose:
      CloseWindow();
      break;
    case Kind::kChooseAndBack:
      group_.item_index = step.value;
      engine_.Terug();
      break;
    case Kind::kChooseThenBack:
      group_.item_index = step.value;
      pause_action_ = Kind::kBack;
      break;
    case Kind::kChooseThenClose:
      group_.item_index = step.value;
      pause_action_ = Kind::kClose;
      break;
    case Kind::kWait:
      // Wait(3) puts back Wait(2) and then Wait(1), so it takes three rounds; Wait(1) or less
      // takes one.
      if (step.value > 1) steps_.push_front({Kind::kWait, step.value - 1});
      break;
  }
}
