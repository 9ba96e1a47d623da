/*
 * Deletes left-over work files by searching each of the profile's wildcard patterns in its data or
 * temp folder and removing every match that is not a folder.
 */
#include "tool_common/work_files.h"

#include <string>

#include "platform/files.h"
#include "platform/paths.h"

namespace tool {
namespace fs = std::filesystem;

void DeleteMatchingFiles(const fs::path& folder, std::string_view pattern) {
  // The search and each deletion use the case-resolved folder, not the spelling the caller passed.
  const fs::path resolved = platform::ResolveCase(folder);
  for (const platform::FoundEntry& entry : platform::FindEntries(resolved / std::string(pattern))) {
    if (!entry.isFolder)
      platform::DeleteFileQuietly(resolved / entry.name);
  }
}

void DeleteWorkFiles(const ToolPaths& paths, const ToolProfile& profile) {
  for (const WorkFilePattern& work : profile.workFiles) {
    DeleteMatchingFiles(work.folder == WorkFolder::kData ? paths.dataDir : paths.tempDir,
                        work.pattern);
  }
}

}  // namespace tool
