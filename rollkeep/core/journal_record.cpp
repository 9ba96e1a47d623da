#include "rollkeep/core/journal_record.h"

#include <cstring>

#include "platform/hex.h"

namespace rollkeep {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsUpperHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// A two-character decimal field read from its leading digits; 0 when it does
// not begin with a digit.
int LeadingDecimal(std::string_view field) {
  int value = 0;
  for (char c : field) {
    if (!IsDigit(c))
      break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A hexadecimal field read from its leading digits; 0 when it does not begin
// with one.
int LeadingHex(std::string_view field) {
  int value = 0;
  for (char c : field) {
    const int digit = platform::HexDigitValue(c);
    if (digit < 0)
      break;
    value = value * 16 + digit;
  }
  return value;
}

// Every character a hexadecimal digit: the value; else -1.
int WholeHex(std::string_view field) {
  int value = 0;
  for (char c : field) {
    const int digit = platform::HexDigitValue(c);
    if (digit < 0)
      return -1;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

JournalDate SerialDate(int year, int month, int day) {
  using namespace std::chrono;
  // Months counted from January of year 0, so that month 0 and 13 roll over.
  const int months = year * 12 + (month - 1);
  const int wholeYear = months >= 0 ? months / 12 : (months - 11) / 12;
  const int monthIndex = months - wholeYear * 12;
  const sys_days first =
      sys_days(std::chrono::year(wholeYear) / std::chrono::month(monthIndex + 1) / 1);
  return first + days(day - 1);
}

bool IsUpperHexText(std::string_view text) {
  // Every line of every import and archive passes here: sixteen characters
  // at a time (GCC's and clang's vector types), the rest one by one.
  using Chars = unsigned char __attribute__((vector_size(16)));
  Chars outside{};
  std::size_t at = 0;
  for (; at + sizeof(Chars) <= text.size(); at += sizeof(Chars)) {
    Chars chars;
    std::memcpy(&chars, text.data() + at, sizeof chars);
    const Chars digit = static_cast<Chars>(static_cast<Chars>(chars - '0') < 10);
    const Chars letter = static_cast<Chars>(static_cast<Chars>(chars - 'A') < 6);
    outside |= static_cast<Chars>(~(digit | letter));
  }
  bool whole = true;
  for (std::size_t i = 0; i < sizeof(Chars); ++i)
    whole = whole && outside[i] == 0;
  for (; at < text.size(); ++at)
    whole = whole && IsUpperHexDigit(text[at]);
  return whole;
}

bool ParseHeader(std::string_view header, JournalRecord& record) {
  record.text.assign(header);
  if (header.size() != kLineChars)
    return false;
  record.kind = std::string(header.substr(0, 2));
  const int first = LeadingDecimal(header.substr(2, 2));
  const int second = LeadingDecimal(header.substr(4, 2));
  const int third = LeadingDecimal(header.substr(6, 2));
  record.dateOrder = static_cast<int16_t>(LeadingHex(header.substr(28, 2)));
  // Any other order: year, month, day.
  int year = first;
  int month = second;
  int day = third;
  if (record.dateOrder == 0) {  // month, day, year
    year = third;
    month = first;
    day = second;
  } else if (record.dateOrder == 1) {  // day, month, year
    year = third;
    day = first;
  }
  record.date = SerialDate(2000 + year, month, day);
  record.validDate = std::chrono::year_month_day(std::chrono::year(2000 + year),
                                                 std::chrono::month(static_cast<unsigned>(month)),
                                                 std::chrono::day(static_cast<unsigned>(day)))
                         .ok();
  record.minutes = LeadingDecimal(header.substr(10, 2)) * 60 + LeadingDecimal(header.substr(12, 2));
  // Little-endian: the high byte is characters 47-48.
  const int high = WholeHex(header.substr(46, 2));
  const int low = WholeHex(header.substr(44, 2));
  record.lineCount = high < 0 || low < 0 ? -1 : high * 256 + low;
  if (record.IsEnd())
    return true;
  return record.lineCount > 0;
}

}  // namespace rollkeep
