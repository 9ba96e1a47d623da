/*
 * Tests LeadingNumber and LeadingInt16, which read the number at the start of a text, and
 * ReadCurrencyScale, which turns win.ini's iCurrDigits into a power of ten.
 */
#include "tool_common/leading_number.h"

#include <gtest/gtest.h>

#include "tool_common/currency.h"
#include "tool_common/testing/program_folder.h"

namespace tool {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAText) {
  // Spaces inside the number are skipped, so "1 2" reads 12. An exponent with no digits is
  // ignored. Hex is not read: "0x10" stops at 0. A text with no number gives 0.
  const std::pair<const char*, double> cases[] = {
      {"", 0},    {"abc", 0}, {"12abc", 12},   {"  12 ", 12}, {"1 2", 12},
      {"-7", -7}, {"+5", 5},  {"2.25x", 2.25}, {".5", 0.5},   {"1e3", 1000},
      {"1e", 1},  {"1e+", 1}, {"-", 0},        {"3.", 3},     {"0x10", 0},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_DOUBLE_EQ(LeadingNumber(text), expected) << text;
}

TEST(LeadingInt16, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
  // Halves round to the even neighbour. Anything outside int16_t, including an infinite 1e999,
  // gives nullopt.
  const std::pair<const char*, std::optional<int16_t>> cases[] = {
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"0.4", 0},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},
      {"1e9", std::nullopt},
      {"1e999", std::nullopt},
      {"", 0},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(LeadingInt16(text), expected) << text;
}

TEST(ReadCurrencyScale, IsTenToThePowerOfTheCurrencyDigits) {
  testing::ProgramFolder app;
  const IniText ini(app.path(), 1100);
  EXPECT_EQ(ReadCurrencyScale(ini), 1);  // no win.ini
  // "3.5" gives 10^4 and "2.5" gives 10^2, as rounding halves to even would. Negative, empty and
  // unreadable digits give 1, and counts above 9 stop at 10^9.
  const std::pair<const char*, int32_t> cases[] = {
      {"2", 100},   {"0", 1}, {"", 1},           {"-1", 1},          {"3.5", 10000},
      {"2.5", 100}, {"x", 1}, {"9", 1000000000}, {"12", 1000000000},
  };
  for (const auto& [digits, scale] : cases) {
    app.WriteWinIni(std::string("[intl]\niCurrDigits=") + digits + "\n");
    EXPECT_EQ(ReadCurrencyScale(ini), scale) << digits;
  }
}

}  // namespace
}  // namespace tool
