#pragma once
// GetIniText: the INI lookup every tool reads its definitions and texts
// through. A key is read from <base>.ini in the INI folder, then from <base>1.ini,
// <base>2.ini and <base>3.ini; an empty value and one that begins with "NULL"
// count as absent. Texts are code page 932.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tool {

class IniText {
 public:
  // bufferSize: the lookup's buffer; a value keeps at most bufferSize - 1 bytes.
  IniText(std::filesystem::path iniDir, std::size_t bufferSize);

  // GetIniText: the first value along the fall-back chain of base (a name
  // relative to the INI folder, "\" or "/" separated) that is not absent, cut
  // at its first NUL; empty when none is.
  std::string Get(std::string_view section, std::string_view key, std::string_view base) const;

  // GetWinIniText: one read of base + ".ini" in the Windows folder, no fall-backs.
  std::string GetWin(std::string_view section, std::string_view key, std::string_view base) const;

  const std::filesystem::path& iniDir() const { return iniDir_; }
  std::size_t bufferSize() const { return bufferSize_; }

 private:
  std::filesystem::path FileOf(const std::filesystem::path& relative) const;

  std::filesystem::path iniDir_;
  std::size_t bufferSize_;
  // The files found for the names asked for, without regard to case: a
  // start reads some files dozens of times, and finding a name of another
  // case lists the folder.
  mutable std::map<std::filesystem::path, std::filesystem::path> found_;
};

}  // namespace tool
