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

}  // namespace tool::testing
