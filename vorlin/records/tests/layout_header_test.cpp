/*
 * Checks how a layout header line is parsed into a FileLayout and how a data set's header file is
 * found. A line holds hex bytes in this order: the widths flag, the raw flag, a two-byte record
 * maximum, four bytes that are skipped, the part count, and up to sixteen field widths whose sum
 * is the record size.
 */
#include "vorlin/records/layout_header.h"

#include <gtest/gtest.h>

#include "tool_common/testing/program_folder.h"

namespace vorlin {
namespace {

// Builds the expected layout. recordSize is the sum of the widths, so {2, 4, 16} gives 22.
FileLayout Layout(int widthsFlag, int rawFlag, int32_t maxRecords, int partCount,
                  std::initializer_list<int> widths) {
  FileLayout layout{widthsFlag, rawFlag, maxRecords, partCount};
  int j = 0;
  for (const int width : widths) {
    layout.fieldWidths[j++] = width;
    layout.recordSize += width;
  }
  return layout;
}

TEST(ParseLayoutHeader, ReadsFlagsRecordCountPartsAndSixteenWidths) {
  const std::string thirteenZeros(26, '0');
  // Reading stops at a line end, so a part count after \r\n is not read and stays 0. Hex digits
  // may be upper or lower case.
  const std::pair<std::string, FileLayout> cases[] = {
      {"010000640000000101020410" + thirteenZeros, Layout(1, 0, 100, 1, {2, 4, 16})},
      {"0100FFFF0000000102", Layout(1, 0, 65535, 2, {})},
      {"0071ffff000000010a0b0c", Layout(0, 0x71, 65535, 10, {11, 12})},
      // Bytes 4 to 7 are not read; widths after the sixteenth are not either.
      {"01000001zz..zz..01" + std::string(32, '1') + "FF",
       Layout(1, 0, 1, 1, {17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17})},
      {"0100000A00000001\r\n01", Layout(1, 0, 10, 0, {})},
      {"0200000100000001010203\n", Layout(2, 0, 1, 1, {2, 3})},
  };
  for (const auto& [line, expected] : cases)
    EXPECT_EQ(ParseLayoutHeader(line), expected) << line;
}

TEST(ParseLayoutHeader, RefusesHeadersItCannotTrust) {
  // Each line is either cut short before the part count or has a character that is not a hex digit
  // in a byte that is read.
  for (const std::string line : {"", "0100", "0100006", "01000064000", "0100006G", "01G00064",
                                 "010000640000000101020X", "0100006400000001 1"}) {
    EXPECT_EQ(ParseLayoutHeader(line), std::nullopt) << line;
  }
}

TEST(ReadLayoutHeader, PrefersTheOptionHeaderAndFindsNamesWithoutRegardToCase) {
  tool::testing::ProgramFolder app;
  const auto dataDir = app.paths().dataDir;
  EXPECT_EQ(ReadLayoutHeader(dataDir, "Dept"), std::nullopt);

  app.WriteRaw("DATA/dept.FDS", "01000001000000010103");
  EXPECT_EQ(ReadLayoutHeader(dataDir, "Dept"), Layout(1, 0, 1, 1, {3}));
  // The .opt header is used instead of the .fds one for as long as it exists.
  app.WriteRaw("DATA/Dept.opt", "01000002000000010104");
  EXPECT_EQ(ReadLayoutHeader(dataDir, "Dept"), Layout(1, 0, 2, 1, {4}));
  std::filesystem::remove(dataDir / "Dept.opt");
  EXPECT_EQ(ReadLayoutHeader(dataDir, "Dept"), Layout(1, 0, 1, 1, {3}));

  // An empty Dept.fds beside dept.FDS gives no layout, so the empty file is the one read.
  app.WriteRaw("DATA/Dept.fds", "");
  EXPECT_EQ(ReadLayoutHeader(dataDir, "Dept"), std::nullopt);
}

}  // namespace
}  // namespace vorlin
