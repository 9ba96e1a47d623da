#pragma once
// A piece of work run in a child process that is killed (SIGKILL) at a given
// step of the replacements of stored data (SetReplaceStepHook), as a program
// stopped at that moment would be: tests walk the steps one by one and look
// at what each kill left.

#include <functional>

namespace testing_support {

enum class StepRun {
  kKilled,    // killed at the step
  kFinished,  // the work returned true before the step came
  kFailed,    // the work returned false before the step came
};

StepRun RunKilledAtStep(int step, const std::function<bool()>& work);

}  // namespace testing_support
