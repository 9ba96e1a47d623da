#include "tool_common/ini_store.h"

#include <string>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "tool_common/work_files.h"

namespace tool {
namespace fs = std::filesystem;

namespace {

void Unscramble(const fs::path& source, const fs::path& destination) {
  // Empty texts (a path code page 932 cannot carry) make the library refuse.
  const std::string from = NarrowPath(source);
  const std::string to = NarrowPath(destination);
  ScrambleDec(from.c_str(), to.c_str());
}

}  // namespace

void DecodeIniFiles(const ToolPaths& paths, const ToolProfile& profile) {
  Unscramble(paths.iniStoreDir / std::string(profile.iniStorePattern),
             WithoutTrailingSeparator(paths.appDir));
  Unscramble(paths.communicatorDir / ("_" + std::string(profile.filterTableName)),
             paths.communicatorDir / std::string(profile.filterTableName));
  Unscramble(paths.communicatorDir / ("_" + std::string(profile.ramTableName)),
             paths.communicatorDir / std::string(profile.ramTableName));
}

void RemoveDecodedIniFiles(const ToolPaths& paths, const ToolProfile& profile) {
  DeleteMatchingFiles(paths.iniDir, "*.INI");
  platform::DeleteFileQuietly(paths.communicatorDir / std::string(profile.filterTableName));
  platform::DeleteFileQuietly(paths.communicatorDir / std::string(profile.ramTableName));
}

}  // namespace tool
