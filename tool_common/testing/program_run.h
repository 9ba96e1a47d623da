#pragma once
// Waiting for a tool program that a test started, without hanging the test
// run when the program shows a box and waits for a click that never comes.

#include <optional>
#include <string_view>

#include "platform/process.h"
#include "tool_common/testing/program_folder.h"

namespace tool::testing {

// The exit code, or nullopt when the program did not end within 30 s (it is
// then killed).
std::optional<int> WaitForExit(platform::ChildProcess& process);

// Waits until the file below the program folder exists; false when the
// program ended first or 30 s passed.
bool WaitForFile(const ProgramFolder& app, std::string_view relative,
                 platform::ChildProcess& process);

}  // namespace tool::testing
