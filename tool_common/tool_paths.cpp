#include "tool_common/tool_paths.h"

#include "platform/paths.h"
#include "tool_common/fixed_text.h"

namespace tool {
namespace fs = std::filesystem;

namespace {

fs::path Folder(const fs::path& parent, std::string_view name) {
  return parent / fs::path(std::string(name)) / "";
}

}  // namespace

ToolPaths InitPaths(const ToolProfile& profile, const fs::path& appDir) {
  ToolPaths paths;
  paths.appDir = appDir;
  if (paths.appDir.has_filename())
    paths.appDir /= "";
  paths.iniDir = paths.appDir;
  paths.communicatorDir = Folder(paths.appDir, "Communicator");
  paths.dataDir = Folder(paths.appDir, profile.dataFolder);
  paths.tempDir = Folder(paths.appDir, profile.tempFolder);
  paths.iniStoreDir = Folder(Folder(paths.appDir, "INI-data"), profile.iniStoreFolder);
  paths.helpFile = paths.appDir / "QR_M910Manual1.html";
  return paths;
}

std::optional<std::string> ProgramFolderProblem(const ToolPaths& paths) {
  const std::string narrow = NarrowPath(paths.appDir);
  if (narrow.empty()) {
    return FixedText(
        "プログラムフォルダのパスにシフトJISで表せない文字が含まれているため、起動できません。"
        "英数字だけのフォルダにインストールしてください。");
  }
  if (narrow.find_first_of(",;") != std::string::npos) {
    return FixedText(
               "プログラムフォルダのパスに「,」または「;」が含まれているため、起動できません。"
               "これらの文字を含まないフォルダにインストールしてください。\n") +
           narrow;
  }
  return std::nullopt;
}

std::string NarrowPath(const fs::path& path) {
  return platform::PathToCp932(path).value_or(std::string());
}

fs::path WithoutTrailingSeparator(const fs::path& folder) {
  if (folder.has_filename() || folder == folder.root_path())
    return folder;
  return folder.parent_path();
}

}  // namespace tool
