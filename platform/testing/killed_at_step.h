#pragma once
// A piece of work run in a child process that is killed (SIGKILL) at a given
// step of the replacements of stored data (SetReplaceStepHook), as a program
// stopped at that moment would be: tests walk the steps one by one and look
// at what each kill left.

#include <filesystem>
#include <functional>

namespace testing_support {

enum class StepRun {
  kKilled,    // killed at the step
  kFinished,  // the work returned true before the step came
  kFailed,    // the work returned false before the step came
};

StepRun RunKilledAtStep(int step, const std::function<bool()>& work);

// Writers of first and second in a child process killed before they commit,
// which leaves their temporary files beside the targets.
void LeaveTemporaryFilesOf(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace testing_support
