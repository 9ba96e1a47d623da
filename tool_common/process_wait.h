#pragma once
// Waiting for a program the tool started: the tool's windows stay painted
// while it runs, and the tool takes no input until it has ended. Windows get a
// Qt waiter; code without windows, and tests, the sleeping one.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"

namespace tool {

class ProcessWaiter {
 public:
  virtual ~ProcessWaiter() = default;
  // Returns once the process has ended.
  virtual void WaitUntilEnded(platform::ChildProcess& process) = 0;
};

// Polls the process between short sleeps; there are no windows to serve.
class SleepingWaiter final : public ProcessWaiter {
 public:
  void WaitUntilEnded(platform::ChildProcess& process) override;
};

// ShellAndWait: starts program with arguments (no shell) and waits until it
// has ended. False when it could not be started.
bool ShellAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  ProcessWaiter& waiter);

}  // namespace tool
