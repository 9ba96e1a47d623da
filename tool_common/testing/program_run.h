#pragma once
// Waiting for a tool program that a test started to reach a point, without
// hanging the test run when the program shows a box and waits for a click
// that never comes (its end: testing_support::WaitForExit).

#include <string_view>

#include "platform/process.h"
#include "tool_common/testing/program_folder.h"

namespace tool::testing {

// Waits until the file below the program folder exists; false when the
// program ended first or 30 s passed.
bool WaitForFile(const ProgramFolder& app, std::string_view relative,
                 platform::ChildProcess& process);

// The report of a program's first window shown and painted, through the
// descriptor that QRM910_FIRST_WINDOW_FD names: made before the program
// starts (programs started meanwhile inherit the request), awaited after.
// Once the window is shown the program's event loop runs, so a signal sent
// then is taken up however slowly the machine started it.
class FirstWindowReport {
 public:
  FirstWindowReport();
  ~FirstWindowReport();
  FirstWindowReport(const FirstWindowReport&) = delete;
  FirstWindowReport& operator=(const FirstWindowReport&) = delete;

  // False when the program ended first or 30 s passed.
  bool Await(platform::ChildProcess& process);

 private:
  void CloseWriteEnd();

  int readEnd_ = -1;
  int writeEnd_ = -1;
};

}  // namespace tool::testing
