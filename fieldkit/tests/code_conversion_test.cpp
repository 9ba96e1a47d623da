#include <gtest/gtest.h>

#include <string>

#include "fieldkit/code_conversion.h"
#include "fieldkit/fieldkit.h"

namespace {

std::string PcToEcr(const std::string& pc, int table) {
  std::string out(2 * pc.size() + 1, '\x7F');
  XchgStrPCtoECR(pc.c_str(), out.data(), table);
  return out.c_str();
}

// Returns every byte up to the terminating NUL that the export wrote, and
// checks that the documented buffer size (hex length / 2 + 1) was enough.
std::string EcrToPc(const std::string& hex, int table) {
  const std::size_t size = hex.size() / 2 + 1;
  std::string out(size + 8, '\x7F');
  XchgStrECRtoPC(hex.c_str(), out.data(), table);
  const auto expected =
      fieldkit::RegisterHexToPc(hex, static_cast<fieldkit::ExceptionTable>(table));
  EXPECT_LT(expected.size(), size) << hex;
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  EXPECT_EQ(out[expected.size()], '\0');
  EXPECT_EQ(out[size], '\x7F') << "wrote past the buffer for " << hex;
  return expected;
}

TEST(XchgStrPCtoECR, ConvertsThroughTheExceptionTables) {
  struct Case {
    std::string pc;
    int table;
    std::string hex;
  };
  const Case cases[] = {
      {"AB", 0, "4142"},
      {"AB", 1, "4142"},
      {"~", 0, "02"},
      {"\x02", 0, "7E"},
      {"\x0F", 0, "00"},
      {"\xFA\x93", 0, "ED76"},
      {"\xFA\xBA", 0, "ED9E"},
      {"\xED\x76", 0, "ED76"},  // not in the PC column: unchanged
      {"\x81\x40", 0, "8140"},  // ideographic space
      {"\xB1\xDF", 0, "B1DF"},  // half-width katakana are single bytes
      {"", 0, ""},
      {"A\x95\x5C", 0, "41955C"},  // a trail byte 0x5C is part of the character
      {"A\x81", 0, "41"},          // half a character at the end is dropped
  };
  for (const Case& c : cases)
    EXPECT_EQ(PcToEcr(c.pc, c.table), c.hex) << c.hex;
}

TEST(XchgStrECRtoPC, ConvertsThroughTheExceptionTables) {
  struct Case {
    std::string hex;
    int table;
    std::string pc;
  };
  const Case cases[] = {
      {"ED76", 0, "\xFA\x93"},
      {"7E", 0, "\x02"},
      {"02", 0, "~"},
      {"00", 0, "\x0F"},
      {"4100", 1, "A "},
      {"ED9E", 1, "  "},
      {"A0", 1, " "},
      {"8140", 0, "\x81\x40"},
      {"8140", 1, "\x81\x40"},
      {"b1df", 0, "\xB1\xDF"},  // lower-case digits are read too
      {"", 0, ""},
      {"4142434", 0, "ABC"},  // a single character left over is dropped
      {"4181", 0, "A"},       // a lead code without its second byte is dropped
      {"418", 0, "A"},
      {"4G", 0, "\x04"},                  // parsing stops at a non-hex character
      {"G4", 0, std::string(1, '\x0F')},  // no leading digit reads as 0x00, mapped by table 0
      {"81008140", 0, std::string("\x81\x00\x81\x40", 4)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EcrToPc(c.hex, c.table), c.pc) << c.hex;
}

TEST(CodeConversion, EditingTableRoundTripsTheRegisterColumn) {
  const char* registerCodes[] = {"00", "02", "1E", "1F", "7E", "ED76", "ED7E", "ED94", "ED9E"};
  for (const char* code : registerCodes) {
    const std::string pc = EcrToPc(code, 0);
    EXPECT_EQ(PcToEcr(pc, 0), code);
  }
  // A register code that is also a PC code of the table comes back as its partner.
  EXPECT_EQ(PcToEcr(EcrToPc("0F", 0), 0), "00");
  EXPECT_EQ(PcToEcr(EcrToPc("FA93", 0), 0), "ED76");
}

}  // namespace
