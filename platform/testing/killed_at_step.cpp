/*
 * Runs work in a forked child whose replacement-step hook counts steps and raises SIGKILL at the
 * chosen one, then reports from the parent how the child ended; LeaveTemporaryFilesOf forks a
 * child that writes two files and kills itself before they commit.
 */
#include "platform/testing/killed_at_step.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/files.h"
#include "platform/replacement_work.h"

namespace testing_support {

namespace {

// The child's step to be killed at, and the steps it has seen.
int killAtStep = 0;
int stepsSeen = 0;

void KillAtTheStep(std::string_view) {
  // The count goes up before the compare, so step 1 kills at the first step, and a step of zero or
  // less never kills.
  if (++stepsSeen == killAtStep)
    ::raise(SIGKILL);
}

}  // namespace

StepRun RunKilledAtStep(int step, const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child < 0)
    return StepRun::kFailed;
  if (child == 0) {
    killAtStep = step;
    platform::SetReplaceStepHook(KillAtTheStep);
    ::_exit(work() ? 0 : 1);
  }
  int status = 0;
  // Retried when a signal interrupts the wait; any other failure counts as kFailed.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR)
      return StepRun::kFailed;
  }
  // Any signal that ended the child counts as the kill, not only SIGKILL.
  if (WIFSIGNALED(status))
    return StepRun::kKilled;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? StepRun::kFinished : StepRun::kFailed;
}

void LeaveTemporaryFilesOf(const std::filesystem::path& first,
                           const std::filesystem::path& second) {
  const pid_t child = ::fork();
  if (child == 0) {
    platform::ReplacingFileWriter one(first);
    platform::ReplacingFileWriter other(second);
    [[maybe_unused]] const bool written = one.Write("half") && other.Write("half");
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

}  // namespace testing_support
