#include "tool_common/testing/program_run.h"

#include <signal.h>

#include <chrono>
#include <thread>

namespace tool::testing {

namespace {

constexpr std::chrono::seconds kLongestWait{30};
constexpr std::chrono::milliseconds kPoll{20};

}  // namespace

std::optional<int> WaitForExit(platform::ChildProcess& process) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!process.HasEnded()) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(process.id(), SIGKILL);
      process.Wait();
      return std::nullopt;
    }
    std::this_thread::sleep_for(kPoll);
  }
  return process.ExitCode();
}

bool WaitForFile(const ProgramFolder& app, std::string_view relative,
                 platform::ChildProcess& process) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!app.Exists(relative)) {
    if (process.HasEnded() || std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

}  // namespace tool::testing
