/*
 * Polls the child every 20 ms until it ends; once the limit passes, it kills the child with
 * SIGKILL, waits for it and returns nullopt instead of an exit code.
 */
#include "platform/testing/wait_for_exit.h"

#include <signal.h>

#include <thread>

namespace testing_support {

std::optional<int> WaitForExit(platform::ChildProcess& process, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!process.HasEnded()) {
    // The steady clock keeps the deadline from moving when the system time is changed.
    if (std::chrono::steady_clock::now() > deadline) {
      kill(process.id(), SIGKILL);
      process.Wait();
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return process.ExitCode();
}

}  // namespace testing_support
