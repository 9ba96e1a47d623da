// The field codecs through the library's C exports, as the tools call them.
#include <gtest/gtest.h>

#include <string>

#include "fieldkit/fieldkit.h"

namespace {

TEST(GetBinData, ShiftsTheChosenBitsInFromTheRight) {
  struct Case {
    const char* record;
    int32_t index;
    const char* bits;
    int32_t expected;
  };
  const Case cases[] = {
      {"80", 0, "7", 1}, {"80", 0, "8", 0},       {"80", 0, "9", 0},
      {"80", 0, "", 0},  {"A5", 0, "75", 3},      {"A5", 0, "76543210", 0xA5},
      {"a5", 0, "0", 1}, {"00FF", 1, "0123", 15}, {"A5", 0, "777777777", 0xFF},
      {"4G", 0, "2", 1},  // parsing stops at the first non-hex character: byte 4
      {"G4", 0, "2", 0}, {"A5", 0, "x5", 1},  // a non-digit names no bit
      {"A5", 5, "7", 0}, {"A5", -1, "7", 0},  // outside the record
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetBinData(c.record, c.index, c.bits), c.expected)
        << c.record << " [" << c.index << "] " << c.bits;
  }
}

TEST(SetBinData, SetsAndClearsOnlyTheNamedBits) {
  struct Case {
    const char* before;
    int32_t index;
    const char* bits;
    int32_t value;
    const char* after;
  };
  const Case cases[] = {
      {"ff", 0, "10", 2, "FE"},  // bit 1 set, bit 0 cleared, written in upper case
      {"00", 0, "10", 2, "02"}, {"00", 0, "76543210", 0xA5, "A5"},
      {"00", 0, "87", 1, "80"},  // 8 consumes a bit of value but names none
      {"00", 0, "87", 2, "00"}, {"1234", 1, "0", 1, "1235"},
      {"12", 3, "0", 1, "12"},  // outside the record: unchanged
      {"1", 0, "7", 1, "8"},    // a record cut inside the byte is written only as far as it goes
  };
  for (const Case& c : cases) {
    std::string record = c.before;
    SetBinData(record.data(), c.index, c.bits, c.value);
    EXPECT_EQ(record, c.after) << c.before << " " << c.bits << "=" << c.value;
  }
  // The inverse of GetBinData with the same bit numbers.
  for (int value = 0; value < 16; ++value) {
    std::string record = "5A";
    SetBinData(record.data(), 0, "6420", value);
    EXPECT_EQ(GetBinData(record.c_str(), 0, "6420"), value);
  }
}

TEST(GetPackData, ReadsDecimalDigitsUpToTheFirstOther) {
  struct Case {
    const char* record;
    int32_t index;
    int32_t count;
    int32_t expected;
  };
  const Case cases[] = {
      {"9999999999", 0, 5, 2147483647},
      {"0000000123", 0, 5, 123},
      {"12A4", 0, 2, 12},
      {"-005", 0, 2, -5},
      {"AA0042", 1, 2, 42},
      {"0042", 0, 0, 0},
      {"0042", 1, 5, 42},  // runs past the record: reads what is there
      {"0042", 9, 1, 0},
      {"-999999999999", 0, 6, -2147483647 - 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetPackData(c.record, c.index, c.count), c.expected) << c.record;
}

TEST(GetPSignData, TakesTheSignFromTheLastCharacter) {
  struct Case {
    const char* record;
    int32_t count;
    int32_t expected;
  };
  const Case cases[] = {
      {"00123D", 3, -123},           {"00123A", 3, 123}, {"001230", 3, 123}, {"00123B", 3, -123},
      {"9999999999", 5, -999999999},  // "9" as a sign reads as minus
      {"0000000010", 5, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetPSignData(c.record, 0, c.count), c.expected) << c.record;
  EXPECT_EQ(GetPSignData("0012", 1, 3), 12);  // field past the end: digits only, no sign
}

TEST(SetPackAndSignData, WriteZeroPaddedDigits) {
  struct Case {
    const char* before;
    int32_t index;
    int32_t count;
    int32_t value;
    bool isSigned;
    const char* after;
  };
  const Case table[] = {
      {"0000", 0, 2, 12, false, "0012"},
      {"0000", 0, 2, -5, false, "-005"},
      {"XX", 0, 1, 123, false, "12"},
      {"AAAAAAAA", 1, 2, 7, false, "AA0007AA"},
      {"000000", 0, 3, -123, true, "00123D"},
      {"FFFFFF", 0, 3, 0, true, "000000"},
      {"000000", 0, 3, 123456, true, "123450"},
      {"000000", 0, 3, -2147483647 - 1, true, "21474D"},
      {"000000", 1, 2, 99, false, "000099"},
      {"0000", 2, 2, 99, false, "0000"},      // wholly past the end: unchanged
      {"AAAAAA", 1, 5, 99, false, "AA0000"},  // partly past the end: the visible part only
      {"AAAAAA", 2, 2, 1, true, "AAAA00"},    // no room for the sign: it is not written
  };
  for (const Case& c : table) {
    std::string record = c.before;
    if (c.isSigned) {
      SetPSignData(record.data(), c.index, c.count, c.value);
    } else {
      SetPackData(record.data(), c.index, c.count, c.value);
    }
    EXPECT_EQ(record, c.after) << c.before << " <- " << c.value;
  }
  std::string record = "000000";
  SetPackData(record.data(), 0, 2, -5);
  EXPECT_EQ(GetPackData(record.c_str(), 0, 2), -5);
}

TEST(TextData, CopiesAndBlankPadsRegisterText) {
  struct Case {
    const char* before;
    int32_t index;
    int32_t count;
    const char* hex;
    const char* after;
  };
  const Case cases[] = {
      {"0000000000", 0, 4, "4142", "4142202000"},
      {"0000000000", 0, 4, "", "2020202000"},
      {"0000000000", 0, 4, "41424344", "4142434400"},
      {"0000000000", 0, 2, "414243", "4142000000"},  // longer than the field: cut to it
      {"0000000000", 0, 2, "414", "4120000000"},     // odd: the half byte is dropped
      {"0000000000", 3, 4, "41", "0000004120"},      // runs past the end: stops there
      {"0000", 5, 1, "41", "0000"},
  };
  for (const Case& c : cases) {
    std::string record = c.before;
    SetTextData(record.data(), c.index, c.count, c.hex);
    EXPECT_EQ(record, c.after) << c.before << " <- " << c.hex;
  }

  char out[16];
  GetTextData("00414220", 1, 3, out);
  EXPECT_STREQ(out, "414220");
  GetTextData("00414220", 1, 0, out);
  EXPECT_STREQ(out, "");
  GetTextData("0041", 1, 5, out);  // never past the record
  EXPECT_STREQ(out, "41");
}

}  // namespace
