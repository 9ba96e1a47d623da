// The text forms of staged files: layout header lines, and a lone ".dat"
// turned between its line form on the PC and the TCP link's block form.
#include <gtest/gtest.h>

#include <string>

#include "communicator/line_forms.h"
#include "communicator/tests/session_fixture.h"

namespace communicator_testing {
namespace {

using communicator::HeaderBytes;
using communicator::JoinLines;
using communicator::MergeTextForSend;
using communicator::ReadHeaderLine;
using communicator::SplitReceivedText;

std::string Bytes(std::size_t count, int seed) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned byte = (i * 7 + static_cast<unsigned>(seed)) & 0xFF;
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

TEST(LineForms, ReadsWidthsFlagAndPartCountFromTheHeaderLine) {
  const auto header = ReadHeaderLine("0100006400000001030A0E\r\nignored");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->widthsFlag, 1);
  EXPECT_EQ(header->partCount, 3);
  const auto area = ReadHeaderLine("000500000000000101");  // exactly 18 characters
  ASSERT_TRUE(area);
  EXPECT_EQ(area->widthsFlag, 0);
  EXPECT_EQ(area->partCount, 1);
  EXPECT_FALSE(ReadHeaderLine(""));
  EXPECT_FALSE(ReadHeaderLine("00050000000000010\r\n"));  // 17 characters
  EXPECT_FALSE(ReadHeaderLine("0G0500000000000101"));
  EXPECT_FALSE(ReadHeaderLine("\r\n0100006400000001030A0E"));
}

TEST(LineForms, SplitsAReceivedBlockIntoLinesOf256Bytes) {
  const std::string data = Bytes(600, 1);
  const auto lines = SplitReceivedText("0010000258" + data + "\r\n");
  ASSERT_TRUE(lines);
  EXPECT_EQ(CrLfLines(*lines), (std::vector<std::string>{"00100000" + data.substr(0, 512),
                                                         "00110000" + data.substr(512, 512),
                                                         "00120001" + data.substr(1024)}));
  EXPECT_EQ(data.substr(1024).size(), 176u);  // 88 bytes on the last line

  // Only the last line of the whole file carries the flag 01; a block without
  // data still gives its line.
  const auto two = SplitReceivedText("0000000002AABB\r\n0200000000\r\n");
  ASSERT_TRUE(two);
  EXPECT_EQ(*two, "00000000AABB\r\n02000001\r\n");
  EXPECT_EQ(SplitReceivedText(""), "");
}

TEST(LineForms, RefusesBlockLinesItCannotSplit) {
  EXPECT_FALSE(SplitReceivedText("001000000\r\n"));      // shorter than address and count
  EXPECT_FALSE(SplitReceivedText("0010000001ABC\r\n"));  // odd data
  EXPECT_FALSE(SplitReceivedText("00X0000001AB\r\n"));   // not an address
}

TEST(LineForms, MergesLinesIntoBlocksForSending) {
  std::string source;
  // Five contiguous lines of 256 bytes make one full block of 1280; the sixth
  // starts a new one, a gap starts another, and so does address 010000.
  for (unsigned i = 0; i < 6; ++i) {
    char address[8];
    std::snprintf(address, sizeof address, "%06X", 0x2000 + 256 * i);
    source += std::string(address) + "00" + Bytes(256, static_cast<int>(i)) + "\r\n";
  }
  source += "00300000" + Bytes(16, 9) + "\r\n";
  source += "00FFF000" + Bytes(16, 10) + "\n";
  source += "01000001" + Bytes(4, 11) + "\n";
  const auto blocks = MergeTextForSend(source);
  ASSERT_TRUE(blocks);
  std::string full;
  for (int i = 0; i < 5; ++i)
    full += Bytes(256, i);
  EXPECT_EQ(CrLfLines(*blocks),
            (std::vector<std::string>{"0020000500" + full, "0025000100" + Bytes(256, 5),
                                      "0030000010" + Bytes(16, 9), "00FFF00010" + Bytes(16, 10),
                                      "0100000004" + Bytes(4, 11)}));
}

TEST(LineForms, RefusesLinesItCannotMerge) {
  EXPECT_FALSE(MergeTextForSend("0010000\r\n"));
  EXPECT_FALSE(MergeTextForSend("00100000ABC\r\n"));
  EXPECT_EQ(MergeTextForSend("\r\n\r\n"), "");
}

TEST(LineForms, JoinsLinesWithoutTheirEnds) {
  EXPECT_EQ(JoinLines("AB\r\nCD\nEF"), "ABCDEF");
}

}  // namespace
}  // namespace communicator_testing
