#include "tallyview/core/reading_tree.h"

#include <algorithm>
#include <system_error>

#include "platform/cp932.h"
#include "platform/decimal.h"
#include "platform/replacement_work.h"
#include "platform/replacing_folder.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_paths.h"

namespace tallyview {

namespace {

// A time folder's name "hh_mm" as "hh：mm": its first two and its last two
// characters (code page 932); a shorter name stands whole on both sides.
std::string TimeEntryText(std::string_view name) {
  const std::vector<std::string_view> characters = platform::Cp932Characters(name);
  std::string_view first = name;
  std::string_view last = name;
  if (characters.size() > 2) {
    const auto offset = [name](std::string_view character) {
      return static_cast<std::size_t>(character.data() - name.data());
    };
    first = name.substr(0, offset(characters[2]));
    last = name.substr(offset(characters[characters.size() - 2]));
  }
  return std::string(first) + tool::FixedText("：") + std::string(last);
}

}  // namespace

std::string ReadingEntryText(ReadingLevel level, std::string_view name) {
  switch (level) {
    case ReadingLevel::kYear:
    case ReadingLevel::kMonth:
    case ReadingLevel::kDay: {
      // The name's leading digits alone: no blanks or sign before them.
      const bool digits = !name.empty() && name.front() >= '0' && name.front() <= '9';
      const int64_t number = digits ? platform::LeadingDecimal(name) : 0;
      const char* unit = level == ReadingLevel::kYear    ? "年"
                         : level == ReadingLevel::kMonth ? "月"
                                                         : "日";
      return std::to_string(number) + tool::FixedText(unit);
    }
    case ReadingLevel::kTime:
      return TimeEntryText(name);
  }
  return {};
}

std::vector<ReadingEntry> ListReadingLevel(const std::filesystem::path& folder,
                                           ReadingLevel level) {
  // A day's readings are met here: one that a stopped program was replacing
  // is finished or undone first, so that the list shows it whole.
  if (level == ReadingLevel::kTime)
    platform::RecoverInterruptedReplacements(folder);
  std::vector<std::filesystem::path> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::filesystem::path name = entry->path().filename();
    if (!platform::IsReplacementWorkName(name.string()))
      names.push_back(std::move(name));
  }
  // Fixed-width names come out in time order.
  std::sort(names.begin(), names.end());
  std::vector<ReadingEntry> entries;
  for (std::filesystem::path& name : names) {
    const std::string shown = tool::NarrowPath(name);
    entries.push_back({std::move(name), ReadingEntryText(level, shown)});
  }
  return entries;
}

}  // namespace tallyview
