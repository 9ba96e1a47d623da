/*
 * Runs the start checks of each tool before its INI store is touched: first the launch token, then
 * the program folder, then the scrambler key. The first problem found is shown, and the start
 * stops there.
 */
#include "tool_common/launch.h"

#include "tool_common/fixed_text.h"
#include "tool_common/ini_store.h"
#include "tool_common/launch_token.h"

namespace tool {

std::vector<std::string> ArgumentsOf(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  // Index 0 is the program name and is skipped.
  for (int i = 1; i < argc; ++i)
    arguments.emplace_back(argv[i]);
  return arguments;
}

bool IsLaunchedByMenu(std::span<const std::string> arguments) {
  // Any extra argument refuses the launch, even when the token is present.
  return arguments.size() == 1 && arguments.front() == kLaunchToken;
}

void ShowLaunchRefusal(UiServices& ui, const ToolProfile& profile) {
  ui.ShowMessage({FixedText("menu.exeから起動してください。"), FixedText(profile.fixedTitle),
                  MessageButtons::kOk, MessageIcon::kNone});
}

std::optional<ToolPaths> BeginToolStart(std::span<const std::string> arguments,
                                        const ToolProfile& profile, UiServices& ui,
                                        const std::filesystem::path& appDir) {
  if (!IsLaunchedByMenu(arguments)) {
    ShowLaunchRefusal(ui, profile);
    return std::nullopt;
  }
  ToolPaths paths = InitPaths(profile, appDir);
  auto problem = ProgramFolderProblem(paths, profile);
  // The key is probed only when the program folder is fine, so at most one message is shown.
  if (!problem)
    problem = ScrambleKeyProblem(paths);
  if (problem) {
    ui.ShowMessage({std::move(*problem), FixedText(profile.fixedTitle), MessageButtons::kOk,
                    MessageIcon::kError});
    return std::nullopt;
  }
  return paths;
}

}  // namespace tool
