/*
 * Opens the help file with a working folder that the profile chooses.
 */
#include "tool_common/help_file.h"

namespace tool {

void ShowHelpFile(UiServices& ui, const ToolPaths& paths, const ToolProfile& profile) {
  // Without the profile flag, the help opens with the file-system root as its working folder.
  const std::filesystem::path workingFolder = profile.helpStartsInProgramFolder
                                                  ? WithoutTrailingSeparator(paths.appDir)
                                                  : std::filesystem::path("/");
  ui.OpenDocument(paths.helpFile, workingFolder);
}

}  // namespace tool
