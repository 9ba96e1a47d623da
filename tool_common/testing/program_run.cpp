#include "tool_common/testing/program_run.h"

#include <chrono>
#include <thread>

namespace tool::testing {

bool WaitForFile(const ProgramFolder& app, std::string_view relative,
                 platform::ChildProcess& process) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!app.Exists(relative)) {
    if (process.HasEnded() || std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace tool::testing
