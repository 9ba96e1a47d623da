#include "crestpad/core/logo_numbers.h"

#include <cstdio>

#include "platform/ascii_text.h"
#include "platform/files.h"
#include "tool_common/leading_number.h"

namespace crestpad {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The counter's first number; nullopt when the text does not begin with one.
std::optional<int> CounterNumber(std::string_view text) {
  while (!text.empty() && platform::IsBlank(text.front()))
    text.remove_prefix(1);
  const std::size_t digit = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (text.size() <= digit || !IsDigit(text[digit]))
    return std::nullopt;
  const auto number = tool::LeadingInt16(text);
  // Beyond 16 bits it overflows the addition: numbering starts afresh.
  return number ? *number : kHighestLogoNumber;
}

}  // namespace

std::string LogoNumberText(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", number);
  return text;
}

std::optional<int> NextLogoNumber(const std::filesystem::path& counterFile,
                                  const std::function<bool(int)>& inUse) {
  int last = 1;
  if (const auto content = platform::ReadWholeFile(counterFile)) {
    if (const auto read = CounterNumber(*content))
      last = *read;
  }
  int next = last + 1;
  // A negative counter would name files "logo-0004": it starts afresh too.
  if (next < 1 || next > kHighestLogoNumber)
    next = 1;
  for (int tried = 0; inUse(next); ++tried) {
    if (tried + 1 >= kHighestLogoNumber)
      return std::nullopt;
    next = next % kHighestLogoNumber + 1;
  }
  platform::ReplaceFileAtomically(counterFile, LogoNumberText(next) + "\r\n");
  return next;
}

}  // namespace crestpad
