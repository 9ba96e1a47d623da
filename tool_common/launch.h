#pragma once
// The first steps of every tool: the launch check and the folder paths.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"
#include "tool_common/ui_services.h"

namespace tool {

// The arguments after the program name.
std::vector<std::string> ArgumentsOf(int argc, const char* const* argv);

// True only when the arguments are the launch token alone, exactly.
bool IsLaunchedByMenu(std::span<const std::string> arguments);

// "menu.exeから起動してください。" under the tool's title, OK, no icon.
void ShowLaunchRefusal(UiServices& ui, const ToolProfile& profile);

// The launch check, then InitPaths, the check of the program folder and of the
// scrambler's key setting that decoding the INI store needs. Nullopt
// when the tool must end: the reason has been shown, and nothing was decoded
// or deleted.
std::optional<ToolPaths> BeginToolStart(std::span<const std::string> arguments,
                                        const ToolProfile& profile, UiServices& ui,
                                        const std::filesystem::path& appDir);

}  // namespace tool
