/*
 * Turns a reading folder's path into a date-and-time stamp. It splits the path on either kind of
 * slash, checks the shape of the last four parts and joins them.
 */
#include "tool_common/reading_stamp.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tool {
namespace {

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string ReadingFolderStamp(std::string_view readingPath) {
  // Trailing separators are stripped first; otherwise an empty last part would be checked as the
  // time.
  while (!readingPath.empty() && (readingPath.back() == '/' || readingPath.back() == '\\'))
    readingPath.remove_suffix(1);
  std::vector<std::string> parts(1);
  for (const char c : readingPath) {
    if (c == '/' || c == '\\')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  if (parts.size() < 4)
    return {};
  const std::string& year = parts[parts.size() - 4];
  const std::string& month = parts[parts.size() - 3];
  const std::string& day = parts[parts.size() - 2];
  const std::string& time = parts.back();
  // Parts "2024", "03", "15" and "09_30" give "20240315_0930". A time of "9_30" fails on its
  // length of 4.
  if (year.size() != 4 || month.size() != 2 || day.size() != 2 || time.size() != 5 ||
      time[2] != '_' || !AllDigits(year + month + day + time.substr(0, 2) + time.substr(3)))
    return {};
  return year + month + day + "_" + time.substr(0, 2) + time.substr(3);
}

}  // namespace tool
