/*
 * Reads the character pad's tables from the Code INI. Each numbered entry holds a hex code in its
 * first CSV field and a picture name in its second; the SP CODE section supplies two further
 * codes. PictureOf then searches the single-byte or double-byte list, chosen by the range of the
 * code.
 */
#include "vorlin/records/code_tables.h"

#include <optional>

#include "platform/hex.h"
#include "tool_common/leading_number.h"
#include "vorlin/records/csv_field.h"

namespace vorlin {
namespace {

// The hexadecimal number a text begins with; nullopt when it begins with no
// hex digit or the number is larger than a double-byte code.
std::optional<int32_t> LeadingHexCode(std::string_view text) {
  int32_t value = 0;
  std::size_t digits = 0;
  for (const char c : text) {
    const int digit = platform::HexDigitValue(c);
    if (digit < 0)
      break;
    value = value * 16 + digit;
    // Stopping as soon as the value passes 0xFFFF keeps it in range: "1F3A" gives 0x1F3A, while
    // "10000" is rejected at its fifth digit.
    if (value > 0xFFFF)
      return std::nullopt;
    ++digits;
  }
  if (digits == 0)
    return std::nullopt;
  return value;
}

std::vector<CodeEntry> LoadTable(const tool::IniText& ini, std::string_view section) {
  std::string count = ini.Get(section, "num", kCodeTablesBase);
  if (count.empty())
    count = "0";
  const auto entries = tool::LeadingInt16(count).value_or(0);
  // A count of 3 gives three default entries, read from keys C1 to C3. A count that fails to read,
  // or is 0 or negative, gives none.
  std::vector<CodeEntry> table(entries > 0 ? static_cast<std::size_t>(entries) : 0);
  for (std::size_t n = 1; n <= table.size(); ++n) {
    const std::string value = ini.Get(section, "C" + std::to_string(n), kCodeTablesBase);
    if (value.empty())
      continue;
    const auto code = LeadingHexCode(GetCsvField(1, value));
    if (!code)
      continue;
    table[n - 1] = {*code, GetCsvField(2, value)};
  }
  return table;
}

int32_t ReadCode(const tool::IniText& ini, std::string_view key, int32_t fallback) {
  const std::string value = ini.Get("SP CODE", key, kCodeTablesBase);
  if (value.empty())
    return fallback;
  // A value that is present but begins with no hex digit gives 0, not the fallback.
  return LeadingHexCode(value).value_or(0);
}

}  // namespace

std::string CodeTables::PictureOf(int32_t code) const {
  for (const CodeEntry& entry : IsDoubleByteCode(code) ? wide : single) {
    if (entry.code == code)
      return entry.picture;
  }
  return {};
}

CodeTables LoadCodeTables(const tool::IniText& ini) {
  CodeTables tables;
  tables.single = LoadTable(ini, "XCHG CODE");
  tables.wide = LoadTable(ini, "XCHG CODE2");
  tables.fourByteCode = ReadCode(ini, "4BYTE", 0x0B);
  tables.nullCode = ReadCode(ini, "NULL", 0);
  return tables;
}

}  // namespace vorlin
