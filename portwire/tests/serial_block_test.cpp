// The serial framing: blocks, checksums, the poll, data block prefixes, and
// the map from the serial layer's own results to result codes.

#include <gtest/gtest.h>

#include "portwire/serial/serial_block.h"
#include "portwire/serial/serial_link.h"

namespace portwire::serial {
namespace {

// The expected unit reads as STX, the sequence digit, the data, two checksum characters and CR.
TEST(SerialBlock, TheChecksumOfAbcWithSequenceZeroIsAA) {
  EXPECT_EQ(BuildBlock(0, "abc"), std::string("\x02"
                                              "0abcAA\r"));
  EXPECT_EQ(BlockChecksum('0', "abc"), 0xAA);
  // The data end at their first CR; the digit is the sequence modulo 10.
  EXPECT_EQ(BuildBlock(0, "abc\rdef"), BuildBlock(0, "abc"));
  EXPECT_EQ(BuildBlock(7, ""), std::string("\x02"
                                           "7C9\r"));
}

TEST(SerialBlock, ThePollCarriesSixCharactersOfTheTerminalId) {
  // A longer terminal id is cut to six characters, and a shorter one is sent as it is.
  EXPECT_EQ(PollSequence("0000012"), std::string("\x04\x04\x04"
                                                 "000001"
                                                 "\x05"));
  EXPECT_EQ(PollSequence("42"), std::string("\x04\x04\x04"
                                            "42"
                                            "\x05"));
}

TEST(SerialBlock, ReceivedBlocksAreCheckedWhole) {
  const std::string good = BuildBlock(3, "XYZ");
  // The second argument is a minimum unit length. The 6-character block of one data character
  // fails at 7 and passes at 6, as the cases below show.
  const auto block = CheckBlock(good, 7);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->sequence, '3');
  EXPECT_EQ(block->data, "XYZ");

  std::string badChecksum = good;
  // Index 5 is the first checksum character. In lowerCase, indices 5 and 6 hold the same checksum
  // in lower case, which is still refused.
  badChecksum[5] = 'F';
  std::string lowerCase = BuildBlock(0, "abc");
  lowerCase[5] = 'a';
  lowerCase[6] = 'a';
  const struct {
    const char* name;
    std::string unit;
    std::size_t minimum;
    bool valid;
  } cases[] = {
      {"bad checksum", badChecksum, 7, false},
      {"lower-case checksum", lowerCase, 7, false},
      {"one character in a transfer", BuildBlock(1, "Q"), 7, false},
      {"one character in an echo", BuildBlock(1, "Q"), 6, true},
      {"no STX", good.substr(1), 0, false},
      {"no CR", good.substr(0, good.size() - 1), 0, false},
      {"too short",
       std::string("\x02"
                   "0\r"),
       0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckBlock(c.unit, c.minimum).has_value(), c.valid) << c.name;
}

TEST(SerialBlock, DataBlockPrefixesKeepTheLowDigits) {
  // In set form the prefix is a 4-digit index, a 2-digit count and a 2-digit flag, so count 20
  // gives "14".
  EXPECT_EQ(DataBlockPrefix(true, 0, 20, false), "00001400");
  // Only the low digits survive: 0x12345 becomes "2345" and 0x1F0 becomes "F0".
  EXPECT_EQ(DataBlockPrefix(true, 0x12345, 0x1F0, true), "2345F001");
  // In area form the prefix is a 4-digit offset, a 4-digit count and a flag. 0x101EF and 0x1EF
  // both become "01EF".
  EXPECT_EQ(DataBlockPrefix(false, 0x101EF, 0x1EF, false), "01EF01EF00");
  EXPECT_EQ(DataBlockPrefix(false, 0x3DE, 10, true), "03DE000A01");

  // The flag follows the prefix fields, and "00" means more blocks follow even when data come
  // after it.
  EXPECT_FALSE(DataBlockIsLast("00001400AABB", true));
  EXPECT_TRUE(DataBlockIsLast("00001401", true));
  EXPECT_TRUE(DataBlockIsLast("000014FF", true)) << "any flag but 00";
  EXPECT_FALSE(DataBlockIsLast("01EF01EF00", false));
  EXPECT_TRUE(DataBlockIsLast("01EF01EF01", false));
  EXPECT_TRUE(DataBlockIsLast("000014", true)) << "too short to go on";
}

TEST(SerialResults, InternalValuesBecomeResultCodes) {
  const std::pair<int, PwResult> cases[] = {
      {kOk, PW_OK},
      {kEotReceived, PW_ERR_UNEXPECTED_EOT},
      {kNoAnswer, PW_ERR_TIMEOUT},
      {kLineDown, PW_ERR_LINE_DOWN},
      {kDsrLost, PW_ERR_DSR_LOST},
      {kCdLost, PW_ERR_CD_LOST},
      {kCdBusy, PW_ERR_CD_BUSY},
      {kCtsOff, PW_ERR_CTS_TIMEOUT},
      {kCancelled, PW_ERR_CANCELLED},
      {PW_ERR_STATE, PW_ERR_STATE},
      {PW_ERR_DATA_FILE, PW_ERR_DATA_FILE},
  };
  // Values that are already result codes, such as PW_ERR_STATE, pass through unchanged.
  for (const auto& [status, code] : cases)
    EXPECT_EQ(MapSerialResult(status), code) << status;
}

}  // namespace
}  // namespace portwire::serial
