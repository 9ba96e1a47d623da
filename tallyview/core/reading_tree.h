#pragma once
// The stored readings as the reading chooser lists them: the archive tree
// DATA/Sales-Report/20YY/MM/DD/hh_mm/ walked one level at a time, year,
// month, day and time.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tallyview {

enum class ReadingLevel { kYear = 0, kMonth = 1, kDay = 2, kTime = 3 };
inline constexpr int kReadingLevels = 4;

struct ReadingEntry {
  std::filesystem::path name;  // the folder's name
  std::string text;            // as the list shows it (code page 932)

  friend bool operator==(const ReadingEntry&, const ReadingEntry&) = default;
};

// The list text of a folder name: a year, month or day by its leading number
// and "年", "月" or "日" ("03" shows as 3月, a name without digits as 0月);
// a time as its first two characters, "：" and its last two ("09_30" shows
// as 09：30).
std::string ReadingEntryText(ReadingLevel level, std::string_view name);

// ListReadingLevel: every entry of the folder but "." and "..", files and
// folders alike, in name order; none when the folder cannot be read. The work
// entries of replacements (".~<name>.qrm910-<number>" ...) are no readings and
// never listed; at the time level, a reading's replacement that a stopped
// program left is first finished or undone.
std::vector<ReadingEntry> ListReadingLevel(const std::filesystem::path& folder, ReadingLevel level);

}  // namespace tallyview
