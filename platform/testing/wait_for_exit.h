#pragma once
// Waiting for a program a test started without hanging the test run when the
// program waits on a box nobody answers.

#include <chrono>
#include <optional>

#include "platform/process.h"

namespace testing_support {

// The process's exit code once it has ended; after limit it is killed and
// nullopt comes back (as for a signal ending it).
std::optional<int> WaitForExit(platform::ChildProcess& process,
                               std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace testing_support
