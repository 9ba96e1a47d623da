#pragma once
// ShowHelpFile: the tool's manual, opened with the desktop's viewer.

#include "vorlin/records/tool_paths.h"
#include "vorlin/records/tool_profile.h"
#include "vorlin/records/ui_services.h"

namespace tool {

void ShowHelpFile(UiServices& ui, const ToolPaths& paths, const ToolProfile& profile);

}  // namespace tool
