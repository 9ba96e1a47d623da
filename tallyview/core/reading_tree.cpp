#include "tallyview/core/reading_tree.h"

#include <algorithm>
#include <system_error>

#include "platform/cp932.h"
#include "platform/decimal.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_paths.h"

namespace tallyview {

namespace {

// The first n characters of a code page 932 text.
std::string_view FirstCharacters(std::string_view text, std::size_t n) {
  const std::vector<std::string_view> characters = platform::Cp932Characters(text);
  if (characters.size() <= n)
    return text;
  return text.substr(0, static_cast<std::size_t>(characters[n].data() - text.data()));
}

std::string_view LastCharacters(std::string_view text, std::size_t n) {
  const std::vector<std::string_view> characters = platform::Cp932Characters(text);
  if (characters.size() <= n)
    return text;
  const std::string_view& first = characters[characters.size() - n];
  return text.substr(static_cast<std::size_t>(first.data() - text.data()));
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
      return std::string(FirstCharacters(name, 2)) + tool::FixedText("：") +
             std::string(LastCharacters(name, 2));
  }
  return {};
}

std::vector<ReadingEntry> ListReadingLevel(const std::filesystem::path& folder,
                                           ReadingLevel level) {
  std::vector<std::filesystem::path> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename());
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
