/*
 * Starts a child program and blocks until it ends, leaving the manner of waiting to the
 * ProcessWaiter; SleepingWaiter polls every 5 ms.
 */
#include "tool_common/process_wait.h"

#include <chrono>
#include <thread>

namespace tool {

namespace {

constexpr auto kPollPause = std::chrono::milliseconds(5);

}  // namespace

void SleepingWaiter::WaitUntilEnded(platform::ChildProcess& process) {
  while (!process.HasEnded())
    std::this_thread::sleep_for(kPollPause);
}

bool ShellAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  ProcessWaiter& waiter) {
  auto process = platform::ChildProcess::Start(program, arguments);
  // A failed start returns false at once, and the waiter is never called.
  if (!process)
    return false;
  waiter.WaitUntilEnded(*process);
  return true;
}

}  // namespace tool
