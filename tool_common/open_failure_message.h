#pragma once
// What the user is told when the desktop's open verb cannot open a file or
// folder (the help page, the manual, the read-me page, the export folder):
// which one it was, and what to install or do so that it opens.

#include <filesystem>
#include <string>

#include "platform/process.h"
#include "tool_common/ui_services.h"

namespace tool {

// A warning box (OK) in code page 932 naming target; a folder is told from a
// file by its existence or, when it is missing, by its name having no
// extension.
MessageBox OpenFailureMessage(const std::filesystem::path& target, platform::OpenFailure failure);

}  // namespace tool
