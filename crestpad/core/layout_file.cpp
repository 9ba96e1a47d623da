/*
 * Writes and reads a logo layout as CR LF text lines: the graphic's top and left, then nine lines
 * per text item (bold, italic, underline, font name, size, text, top, left, vertical).
 * FormatLayoutFile writes numbers through ShortestNumberText and flags as True or False.
 * ReadLayoutFile walks the same order through Lines, checking each line and passing each value to
 * a LayoutFields setter as soon as it is read. It stops at the first bad or missing line, so a
 * false result can leave earlier fields already set. The caller gives the number of text items,
 * and lines after the last item are not read.
 */
#include "crestpad/core/layout_file.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ascii_text.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "tool_common/leading_number.h"

namespace crestpad {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr double kLowestPlace = -32768;
constexpr double kHighestPlace = 32767;
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 2048;

std::string TruthText(bool value) {
  return value ? "True" : "False";
}

// A decimal number standing alone (blanks around it allowed), rounded to a
// whole number, halves to the even one.
std::optional<double> WholeNumber(std::string_view line, double lowest, double highest) {
  // A single leading '+' is skipped by hand, and the fixed format keeps "1e3" out. The whole
  // trimmed text must parse. The range is checked after rounding, so 32767.4 gives 32767, while
  // 32767.5 rounds to 32768 and is refused; for sizes, 0.5 rounds to 0 and is refused, and 1.5
  // gives 2.
  const std::string_view text = platform::TrimBlanks(line);
  double value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+')
    ++begin;
  const auto parsed = std::from_chars(begin, end, value, std::chars_format::fixed);
  // A bare "+" leaves begin equal to end, so from_chars fails and the line is refused.
  if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value))
    return std::nullopt;
  const double rounded = tool::RoundHalfEven(value);
  if (rounded < lowest || rounded > highest)
    return std::nullopt;
  return rounded;
}

// Matches "True" or "False" in any ASCII letter case, with blanks around them allowed.
std::optional<bool> Truth(std::string_view line) {
  const std::string_view text = platform::TrimBlanks(line);
  if (platform::EqualsIgnoringAsciiCase(text, "True"))
    return true;
  if (platform::EqualsIgnoringAsciiCase(text, "False"))
    return false;
  return std::nullopt;
}

bool IsCp932(std::string_view text) {
  return platform::Cp932ToUtf8(text).has_value();
}

// The file's lines: each ends at LF, a CR before it is dropped.
class Lines {
 public:
  explicit Lines(std::string_view content) : rest_(content) {}

  // Returns nothing only when no text is left. A last line without LF is still returned, and
  // content ending in "\n" yields no extra empty line: "a\r\nb" gives "a" then "b".
  std::optional<std::string_view> Next() {
    if (rest_.empty())
      return std::nullopt;
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::string FormatLayoutFile(const LogoLayout& layout) {
  // The output has 2 + 9 × n lines for n text items, in the order that ReadLayoutFile expects.
  std::vector<std::string> lines{tool::ShortestNumberText(layout.graphicTop),
                                 tool::ShortestNumberText(layout.graphicLeft)};
  for (const TextItem& item : layout.texts) {
    lines.push_back(TruthText(item.style.bold));
    lines.push_back(TruthText(item.style.italic));
    lines.push_back(TruthText(item.style.underline));
    lines.push_back(item.style.fontName);
    lines.push_back(tool::ShortestNumberText(item.style.size));
    lines.push_back(item.text);
    lines.push_back(tool::ShortestNumberText(item.top));
    lines.push_back(tool::ShortestNumberText(item.left));
    // Vertical is written as 1 or 0, not True or False, and is read back as a whole number.
    lines.push_back(item.vertical ? "1" : "0");
  }
  std::string content;
  for (const std::string& line : lines) {
    content += line;
    content += kLineEnd;
  }
  return content;
}

bool ReadLayoutFile(std::string_view content, int textItems, LayoutFields& fields) {
  Lines lines(content);
  // Gives nothing when the file has run out of lines or the number lies outside -32768 to 32767.
  const auto place = [&lines]() -> std::optional<int> {
    const auto line = lines.Next();
    const auto value = line ? WholeNumber(*line, kLowestPlace, kHighestPlace) : std::nullopt;
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
  };
  const auto truth = [&lines]() -> std::optional<bool> {
    const auto line = lines.Next();
    return line ? Truth(*line) : std::nullopt;
  };
  const auto text = [&lines](bool mayBeEmpty) -> std::optional<std::string> {
    const auto line = lines.Next();
    // Both the font name and the text must convert from code page 932. Only the item text may be
    // an empty line.
    if (!line || !IsCp932(*line) || (!mayBeEmpty && line->empty()))
      return std::nullopt;
    return std::string(*line);
  };

  const auto top = place();
  if (!top)
    return false;
  fields.GraphicTop(*top);
  const auto left = place();
  if (!left)
    return false;
  fields.GraphicLeft(*left);
  for (int item = 0; item < textItems; ++item) {
    using Flag = void (LayoutFields::*)(int, bool);
    // Each member pointer takes the next line in turn, so the three flags are read in file order:
    // bold, italic, underline.
    for (const Flag flag : {&LayoutFields::Bold, &LayoutFields::Italic, &LayoutFields::Underline}) {
      const auto on = truth();
      if (!on)
        return false;
      (fields.*flag)(item, *on);
    }
    const auto fontName = text(false);
    if (!fontName)
      return false;
    fields.FontName(item, *fontName);
    const auto sizeLine = lines.Next();
    const auto size = sizeLine ? WholeNumber(*sizeLine, kSmallestSize, kLargestSize) : std::nullopt;
    if (!size)
      return false;
    fields.Size(item, *size);
    const auto itemText = text(true);
    if (!itemText)
      return false;
    fields.Text(item, *itemText);
    const auto itemTop = place();
    if (!itemTop)
      return false;
    fields.Top(item, *itemTop);
    const auto itemLeft = place();
    if (!itemLeft)
      return false;
    fields.Left(item, *itemLeft);
    const auto verticalLine = lines.Next();
    // A vertical line of "0.4" rounds to 0 and is accepted, while "True" is refused.
    const auto vertical = verticalLine ? WholeNumber(*verticalLine, 0, 1) : std::nullopt;
    if (!vertical)
      return false;
    fields.Vertical(item, *vertical == 1);
  }
  return true;
}

}  // namespace crestpad
