/*
 * Judges a candidate installation folder and proposes one. CheckTarget runs the purely textual
 * checks first, then resolves links and asks four tool profiles whether they can work from the
 * folder, and only then looks at the folder on disk. RefusalText turns a verdict into the user's
 * message, computing the tool fault again for kUncodable and kTooLong. ProposeTarget tries the
 * default folder, then two fallbacks, using CheckTarget and CanWriteInto.
 */
#include "installer/install_target.h"

#include <unistd.h>

#include <optional>
#include <system_error>

#include "installer/user_folders.h"
#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"

namespace installer {

namespace fs = std::filesystem;

namespace {

// Whether inner is outer or lies below it.
bool Within(const fs::path& inner, const fs::path& outer) {
  // Walks both paths component by component, so "/a/bc" is not within "/a/b" because "bc" differs
  // from "b"; an outer path longer than inner runs out of inner components and fails.
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty())  // the trailing separator of a folder
      continue;
    if (i == inner.end() || *i != *o)
      return false;
  }
  return true;
}

fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(path, ec);
  // When resolving fails, lexical normalization still removes "." and ".." parts, so "/a/./b/../c"
  // becomes "/a/c".
  return ec ? path.lexically_normal() : resolved;
}

// The first tool that cannot work from folder, with its fault.
struct ToolsFault {
  tool::FolderFault fault;
  const tool::ToolProfile* profile;
};

std::optional<ToolsFault> FaultOfTools(const fs::path& folder) {
  // This order decides which tool's fault is reported when several fail.
  for (const tool::ToolProfile* profile : {&tool::kVorlinProfile, &tool::kTallyviewProfile,
                                           &tool::kRollkeepProfile, &tool::kCrestpadProfile}) {
    const tool::FolderFault fault =
        tool::CheckProgramFolder(tool::InitPaths(*profile, folder), *profile);
    if (fault != tool::FolderFault::kNone)
      return ToolsFault{fault, profile};
  }
  return std::nullopt;
}

// Whether the user can make (or write into) folder: the nearest folder of it
// that exists is writable.
bool CanWriteInto(const fs::path& folder) {
  std::error_code ec;
  fs::path existing = folder;
  // Climbs towards the root until a part exists, so for a missing "/opt/qrm910" it checks "/opt";
  // has_relative_path stops the climb at the root.
  while (!fs::exists(existing, ec) && existing.has_relative_path())
    existing = existing.parent_path();
  // Writing into the folder needs both write and search permission, and a plain file in the way
  // fails the check.
  return fs::is_directory(existing, ec) && ::access(existing.c_str(), W_OK | X_OK) == 0;
}

std::string Quoted(const fs::path& folder) {
  return "「" + folder.string() + "」";
}

}  // namespace

TargetVerdict CheckTarget(const fs::path& medium, const fs::path& target) {
  const std::string text = target.string();
  if (text.empty())
    return TargetVerdict::kEmpty;
  if (!target.is_absolute())
    return TargetVerdict::kNotAbsolute;
  // Reading bytes as unsigned lets UTF-8 bytes of 0x80 and above pass, while bytes below 0x20 and
  // DEL are refused.
  for (const unsigned char c : text) {
    if (c == ',' || c == ';' || c < 0x20 || c == 0x7F)
      return TargetVerdict::kBadCharacter;
  }
  const fs::path to = Resolved(target);
  if (const auto fault = FaultOfTools(to)) {
    // Every fault other than kSeparator and kUncodable is reported as kTooLong.
    if (fault->fault == tool::FolderFault::kSeparator)
      return TargetVerdict::kBadCharacter;
    return fault->fault == tool::FolderFault::kUncodable ? TargetVerdict::kUncodable
                                                         : TargetVerdict::kTooLong;
  }
  std::error_code ec;
  // The status follows links, so a link to a folder counts as a folder.
  const fs::file_status status = fs::status(target, ec);
  if (fs::exists(status) && !fs::is_directory(status))
    return TargetVerdict::kNotAFolder;
  const fs::path from = Resolved(medium);
  // Checked both ways: the target inside the medium, or the medium inside the target.
  if (Within(to, from) || Within(from, to))
    return TargetVerdict::kOverlapsMedium;
  if (!fs::exists(status))
    return TargetVerdict::kFresh;
  // The mark makes a folder an update even when it holds other files.
  if (fs::exists(target / kInstallationMark, ec))
    return TargetVerdict::kUpdate;
  // An error while checking emptiness makes the folder count as not empty.
  return fs::is_empty(target, ec) && !ec ? TargetVerdict::kFresh : TargetVerdict::kNotEmpty;
}

std::string RefusalText(TargetVerdict verdict, const fs::path& target) {
  const std::string folder = Quoted(target);
  switch (verdict) {
    case TargetVerdict::kFresh:
    case TargetVerdict::kUpdate:
      return {};
    case TargetVerdict::kEmpty:
      return "インストール先のフォルダを指定してください。";
    case TargetVerdict::kNotAbsolute:
      return "インストール先は「/」で始まるフォルダで指定してください。";
    case TargetVerdict::kBadCharacter:
      return "「,」「;」や制御文字を含むフォルダにはインストールできません。";
    case TargetVerdict::kUncodable:
    case TargetVerdict::kTooLong: {
      // The fault is looked up again because the verdict carries no details; if it has gone
      // meanwhile, there is nothing to refuse.
      const fs::path resolved = Resolved(target);
      const auto fault = FaultOfTools(resolved);
      if (!fault)
        return {};
      return folder + "にはインストールできません。" +
             (resolved == target ? "" : "（リンクをたどると" + Quoted(resolved) + "）") +
             tool::FolderFaultReason(fault->fault, tool::InitPaths(*fault->profile, resolved),
                                     *fault->profile);
    }
    case TargetVerdict::kNotAFolder:
      return folder + "はフォルダではありません。";
    case TargetVerdict::kOverlapsMedium:
      return "インストール元のフォルダと重なるフォルダにはインストールできません。";
    case TargetVerdict::kNotEmpty:
      return folder +
             "は空ではありません。空のフォルダか、以前にインストールしたフォルダを指定してください"
             "。";
  }
  return {};
}

fs::path DefaultTarget() {
  return DataHome() / "qrm910";
}

Proposal ProposeTarget(const fs::path& medium) {
  const fs::path standard = DefaultTarget();
  const TargetVerdict verdict = CheckTarget(medium, standard);
  // Any other verdict, including kNotEmpty, keeps the default folder with no note; only faults the
  // tools cannot work around lead to the fallbacks.
  if (verdict != TargetVerdict::kUncodable && verdict != TargetVerdict::kTooLong)
    return {standard, {}};
  const std::string why = "既定のインストール先" + RefusalText(verdict, standard);
  for (const fs::path& other : {HomeFolder() / "qrm910", fs::path("/opt/qrm910")}) {
    const TargetVerdict usable = CheckTarget(medium, other);
    // A fallback must be accepted and writable, so an existing empty folder the user cannot write
    // into is skipped.
    if ((usable == TargetVerdict::kFresh || usable == TargetVerdict::kUpdate) &&
        CanWriteInto(other))
      return {other, why + "\n代わりに" + Quoted(other) + "を提案します。"};
  }
  return {standard, why +
                        "\nこのユーザーが書き込めるフォルダで、ツールが使えるものが見つかりません。"
                        "管理者に次のコマンドでフォルダを作ってもらい、そのフォルダを指定してくだ"
                        "さい。\n  sudo install -d -o \"$USER\" /opt/qrm910"};
}

fs::path ExpandHome(std::string_view typed) {
  // Only "~" and "~/..." are expanded; "~name" stays as typed.
  if (typed == "~")
    return HomeFolder();
  if (typed.starts_with("~/"))
    return HomeFolder() / typed.substr(2);
  return fs::path(typed);
}

}  // namespace installer
