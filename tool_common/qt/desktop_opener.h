#pragma once
// The desktop's open verb on the event loop: a file or folder handed to
// xdg-open, and the user told (open_failure_message.h) when it cannot be
// opened, at once when nothing could be started, or when xdg-open ends with a
// failure shortly after (once a communicator run under way meanwhile has
// ended). An xdg-open still running after that time has started a viewer,
// whose own end says nothing about the opening.

#include <chrono>
#include <filesystem>
#include <functional>

#include "tool_common/ui_services.h"

namespace tool {

inline constexpr std::chrono::milliseconds kOpenerWatchTime{20000};

// report shows the failure's message; it runs on the event loop, at most once.
void OpenOnDesktop(const std::filesystem::path& target, const std::filesystem::path& workingFolder,
                   std::function<void(const MessageBox&)> report);

}  // namespace tool
