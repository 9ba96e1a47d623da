#include "tool_common/help_file.h"

namespace tool {

void ShowHelpFile(UiServices& ui, const ToolPaths& paths, const ToolProfile& profile) {
  const std::filesystem::path workingFolder = profile.helpStartsInProgramFolder
                                                  ? WithoutTrailingSeparator(paths.appDir)
                                                  : std::filesystem::path("/");
  ui.OpenHelpFile(paths.helpFile, workingFolder);
}

}  // namespace tool
