#include "installer/install_target.h"

#include <system_error>

#include "installer/user_folders.h"

namespace installer {

namespace fs = std::filesystem;

namespace {

// Whether inner is outer or lies below it.
bool Within(const fs::path& inner, const fs::path& outer) {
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
  return ec ? path.lexically_normal() : resolved;
}

}  // namespace

TargetVerdict CheckTarget(const fs::path& medium, const fs::path& target) {
  const std::string text = target.string();
  if (text.empty())
    return TargetVerdict::kEmpty;
  if (!target.is_absolute())
    return TargetVerdict::kNotAbsolute;
  for (const unsigned char c : text) {
    if (c == ',' || c == ';' || c < 0x20 || c == 0x7F)
      return TargetVerdict::kBadCharacter;
  }
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (fs::exists(status) && !fs::is_directory(status))
    return TargetVerdict::kNotAFolder;
  const fs::path from = Resolved(medium);
  const fs::path to = Resolved(target);
  if (Within(to, from) || Within(from, to))
    return TargetVerdict::kOverlapsMedium;
  if (!fs::exists(status))
    return TargetVerdict::kFresh;
  if (fs::exists(target / kInstallationMark, ec))
    return TargetVerdict::kUpdate;
  return fs::is_empty(target, ec) && !ec ? TargetVerdict::kFresh : TargetVerdict::kNotEmpty;
}

std::string RefusalText(TargetVerdict verdict, const fs::path& target) {
  const std::string folder = "「" + target.string() + "」";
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

fs::path ExpandHome(std::string_view typed) {
  if (typed == "~")
    return HomeFolder();
  if (typed.starts_with("~/"))
    return HomeFolder() / typed.substr(2);
  return fs::path(typed);
}

}  // namespace installer
