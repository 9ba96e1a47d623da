#pragma once
// ShowHelpFile: the tool's help page, opened in the desktop's browser.

#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"
#include "tool_common/ui_services.h"

namespace tool {

void ShowHelpFile(UiServices& ui, const ToolPaths& paths, const ToolProfile& profile);

}  // namespace tool
