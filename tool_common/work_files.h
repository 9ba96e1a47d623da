#pragma once
// Left-over work files of a run: deleted at start and when the tool ends.

#include <filesystem>
#include <string_view>

#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"

namespace tool {

// Deletes every file (not folder) in folder that the wildcard pattern matches;
// errors are ignored.
void DeleteMatchingFiles(const std::filesystem::path& folder, std::string_view pattern);

// DeleteWorkFiles: the tool's work-file patterns, in their order.
void DeleteWorkFiles(const ToolPaths& paths, const ToolProfile& profile);

}  // namespace tool
