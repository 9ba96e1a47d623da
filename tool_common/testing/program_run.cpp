/*
 * Waits for a started tool program, either by polling for a file or by reading a pipe report. Each
 * wait is bounded by 30 s and ends early when the process ends. FirstWindowReport makes a
 * close-on-exec pipe and clears that flag on the write end only. It then publishes the write end's
 * number in the environment, so a child started afterwards inherits it.
 */
#include "tool_common/testing/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tool_common/qt/first_window_report.h"

namespace tool::testing {

bool WaitForFile(const ProgramFolder& app, std::string_view relative,
                 platform::ChildProcess& process) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!app.Exists(relative)) {
    if (process.HasEnded() || std::chrono::steady_clock::now() > deadline)
      return false;
    // The file is checked every 20 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

FirstWindowReport::FirstWindowReport() {
  int ends[2];
  // If the pipe cannot be made, both ends stay -1 and Await returns false.
  if (::pipe2(ends, O_CLOEXEC) != 0)
    return;
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  // Only the write end goes to the program.
  ::fcntl(writeEnd_, F_SETFD, 0);
  ::setenv(kFirstWindowFdVariable, std::to_string(writeEnd_).c_str(), 1);
}

FirstWindowReport::~FirstWindowReport() {
  CloseWriteEnd();
  if (readEnd_ >= 0)
    ::close(readEnd_);
}

void FirstWindowReport::CloseWriteEnd() {
  if (writeEnd_ < 0)
    return;
  ::unsetenv(kFirstWindowFdVariable);
  ::close(writeEnd_);
  // Setting -1 lets the destructor and a later Await skip a second close.
  writeEnd_ = -1;
}

bool FirstWindowReport::Await(platform::ChildProcess& process) {
  // While this process still holds the write end, the read would never see the pipe's end after
  // the program exits.
  CloseWriteEnd();
  if (readEnd_ < 0)
    return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd watch{readEnd_, POLLIN, 0};
    // Each round waits up to 50 ms, so the process's end is noticed within about that time.
    if (::poll(&watch, 1, 50) > 0) {
      char line[16];
      // The line, or the end of the pipe when the program ended without it.
      return ::read(readEnd_, line, sizeof line) > 0;
    }
    if (process.HasEnded())
      return false;
  }
  return false;
}

}  // namespace tool::testing
