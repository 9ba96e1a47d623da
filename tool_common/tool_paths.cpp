/*
 * Derives a tool's folders from its program folder and decides whether that folder can be used.
 * The folder must encode in code page 932, must not hold "," or ";", and must keep the connection
 * line within kMaxConnectionLineBytes. CheckProgramFolder tests these in that order and stops at
 * the first fault. FolderFaultReason words the fault, and ProgramFolderProblem wraps it into the
 * startup message, naming the folder where it can be encoded.
 */
#include "tool_common/tool_paths.h"

#include "platform/paths.h"
#include "tool_common/command_file.h"
#include "tool_common/fixed_text.h"

namespace tool {
namespace fs = std::filesystem;

namespace {

// Appending an empty path adds a trailing separator, so Folder("/opt/qr/", "DATA") gives
// "/opt/qr/DATA/".
fs::path Folder(const fs::path& parent, std::string_view name) {
  return parent / fs::path(std::string(name)) / "";
}

}  // namespace

ToolPaths InitPaths(const ToolProfile& profile, const fs::path& appDir) {
  ToolPaths paths;
  paths.appDir = appDir;
  // A path such as "/opt/qr" has a filename and gets a separator added; "/opt/qr/" and "/" have
  // none and are kept as they are, so the root gets no second separator.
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

FolderFault CheckProgramFolder(const ToolPaths& paths, const ToolProfile& profile) {
  // NarrowPath gives empty when the path cannot be encoded, so an empty program folder path also
  // counts as uncodable.
  const std::string narrow = NarrowPath(paths.appDir);
  if (narrow.empty())
    return FolderFault::kUncodable;
  if (narrow.find_first_of(",;") != std::string::npos)
    return FolderFault::kSeparator;
  // The length is judged on the whole connection line built from the paths, not on the folder
  // alone; a 69-byte folder reaches the limit exactly.
  if (ConnectionLine(paths)->size() > kMaxConnectionLineBytes)
    return FolderFault::kTooLong;
  return FolderFault::kNone;
}

std::string FolderFaultReason(FolderFault fault, const ToolPaths& paths,
                              const ToolProfile& profile) {
  switch (fault) {
    case FolderFault::kNone:
      return {};
    case FolderFault::kUncodable:
      return "パスに、シフトJIS（コードページ932）で表せない文字が含まれています。"
             "ツールはパスをシフトJISで扱うため、英数字など、シフトJISで表せる文字だけのパスに"
             "してください。";
    case FolderFault::kSeparator:
      return "パスに「,」または「;」が含まれています。ツールがレジスタとの通信に使うファイルでは"
             "これらの文字が区切りになるため、含まないパスにしてください。";
    case FolderFault::kTooLong: {
      // The length shown is the folder without its trailing separator, for example 70 for "/opt/"
      // followed by 65 q's.
      const std::size_t length = NarrowPath(WithoutTrailingSeparator(paths.appDir)).size();
      const std::size_t limit = LongestProgramFolderBytes(profile);
      // Full-width characters take two bytes each, so the character limit for them is the byte
      // limit halved and rounded down: 69 gives 34.
      return "パスが長すぎます（シフトJISで" + std::to_string(length) +
             "バイト）。ツールがレジスタとの通信に使うフォルダのパスは、シフトJISで" +
             std::to_string(limit) + "バイト（半角英数字なら" + std::to_string(limit) +
             "文字、全角文字なら" + std::to_string(limit / 2) + "文字）までです。";
    }
  }
  return {};
}

std::optional<std::string> ProgramFolderProblem(const ToolPaths& paths,
                                                const ToolProfile& profile) {
  const FolderFault fault = CheckProgramFolder(paths, profile);
  if (fault == FolderFault::kNone)
    return std::nullopt;
  // A folder that code page 932 cannot carry cannot be named in its text.
  const std::string folder = fault == FolderFault::kUncodable
                                 ? std::string()
                                 : "「" + WithoutTrailingSeparator(paths.appDir).string() + "」";
  return FixedText("このプログラムフォルダ" + folder + "からは起動できません。\n" +
                   FolderFaultReason(fault, paths, profile) +
                   "\nそのようなフォルダにインストールし直してください。");
}

// Returns an empty string instead of failing when the path has a character that code page 932
// lacks; callers treat empty as uncodable.
std::string NarrowPath(const fs::path& path) {
  return platform::PathToCp932(path).value_or(std::string());
}

// "/opt/qr/" becomes "/opt/qr" through parent_path, while "/opt/qr" and the root "/" come back
// unchanged.
fs::path WithoutTrailingSeparator(const fs::path& folder) {
  if (folder.has_filename() || folder == folder.root_path())
    return folder;
  return folder.parent_path();
}

}  // namespace tool
