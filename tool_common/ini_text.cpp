/*
 * Reads INI values through the profile-string function. Get walks the chain of numbered files and
 * resolves each name without regard to case through FileOf, which caches the resolved paths in
 * found_. GetWin reads one file by its name alone, with no INI folder and no case resolution.
 */
#include "tool_common/ini_text.h"

#include <optional>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace tool {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAbsent = "NULL";

// One read as the profile function gives it; nullopt when the value is absent.
std::optional<std::string> ReadValue(std::string_view section, std::string_view key,
                                     std::size_t bufferSize, const fs::path& file) {
  std::string value = platform::GetPrivateProfileString(section, key, kAbsent, bufferSize, file);
  // "NULL" is the default that marks a missing key, so a stored value that begins with "NULL" also
  // reads as absent.
  if (value.empty() || value.starts_with(kAbsent))
    return std::nullopt;
  // The returned text may hold a NUL followed by other bytes, so the value is cut at the NUL.
  const std::size_t nul = value.find('\0');
  if (nul != std::string::npos)
    value.resize(nul);
  return value;
}

}  // namespace

IniText::IniText(fs::path iniDir, std::size_t bufferSize)
    : iniDir_(std::move(iniDir)), bufferSize_(bufferSize) {}

std::string IniText::Get(std::string_view section, std::string_view key,
                         std::string_view base) const {
  static constexpr std::string_view kSuffixes[] = {"", "1", "2", "3"};
  for (const std::string_view suffix : kSuffixes) {
    const auto relative = platform::PathFromCp932(std::string(base) + std::string(suffix) + ".ini");
    // A name that cannot be converted ends the whole lookup empty, because every later suffix
    // shares the same base.
    if (!relative)
      return {};
    if (auto value = ReadValue(section, key, bufferSize_, FileOf(*relative)))
      return *value;
  }
  return {};
}

fs::path IniText::FileOf(const fs::path& relative) const {
  const fs::path asked = iniDir_ / relative;
  if (const auto known = found_.find(asked); known != found_.end()) {
    // A cached file is checked again on each use, so a deleted or renamed file is resolved afresh.
    if (platform::IsFile(known->second))
      return known->second;
    found_.erase(known);  // gone, or replaced under another case
  }
  fs::path file = platform::ResolveCase(asked);
  // Only names that resolve to an existing file are cached; a miss is resolved again on the next
  // call.
  if (platform::IsFile(file))
    found_.emplace(asked, file);
  return file;
}

std::string IniText::GetWin(std::string_view section, std::string_view key,
                            std::string_view base) const {
  const auto file = platform::PathFromCp932(std::string(base) + ".ini");
  if (!file)
    return {};
  return ReadValue(section, key, bufferSize_, *file).value_or(std::string());
}

}  // namespace tool
