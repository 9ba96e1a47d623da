/*
 * Checks how DataSetHeader reads a header from hex text, CSV text and raw bytes, and how PartPath
 * names the files of a multi-part set. The cases show the byte layout: byte 0 is the widths flag,
 * bytes 2 and 3 the record limit, bytes 4 to 6 are carried unchanged, bytes 7 and 8 hold part
 * number and count, and field widths start at byte 9.
 */
#include "portwire/forms/data_set_header.h"

#include <gtest/gtest.h>

namespace dataset {
namespace {

TEST(DataSetHeader, TheCsvAndHexFormsParseAlike) {
  const auto hex = DataSetHeader::FromHex("0100006400000001010A0E");
  // The CSV groups follow the fields' sizes of one or two bytes, so 0064 is the two-byte record
  // limit 100. The widths 0A and 0E make a 24-byte record of two fields.
  EXPECT_EQ(DataSetHeader::FromHex(HeaderCsvToHex("01,00,0064,00,0000,01,01,0A,0E")), hex);
  EXPECT_EQ(HeaderHexToCsv("0100006400000001010A0E"), "01,00,0064,00,0000,01,01,0A,0E");
  EXPECT_EQ(hex.WidthsFlag, 1);
  EXPECT_EQ(hex.MaxRecords, 100);
  EXPECT_EQ(hex.PartNumber, 1);
  EXPECT_EQ(hex.PartCount, 1);
  EXPECT_EQ(hex.RecordSize(), 24u);
  EXPECT_EQ(hex.Fields(), (std::vector<std::uint8_t>{10, 14}));
  EXPECT_FALSE(hex.IndexCountsRecords());
  EXPECT_EQ(hex.ToHex(), "0100006400000001010A0E");
}

TEST(DataSetHeader, TheJournalHeaderCountsRecordsFromOne) {
  // With A0 in byte 0, IndexCountsRecords is true, where 01 above made it false. The zero widths
  // after 0x18 add no field.
  const auto header = DataSetHeader::FromHex("A000FFFF000000010100180000000000000000000000000000");
  EXPECT_EQ(header.RecordSize(), 24u);
  EXPECT_EQ(header.Fields(), std::vector<std::uint8_t>{24});
  EXPECT_TRUE(header.IndexCountsRecords());
  EXPECT_EQ(header.MaxRecords, 0xFFFF);
}

TEST(DataSetHeader, UnreadablePairsReadAsZeroAndEndTheWidths) {
  struct Case {
    const char* hex;
    std::uint8_t widthsFlag;
    std::size_t recordSize;
    std::size_t widthBytes;
  };
  const Case cases[] = {
      {"0a00006400000001010A0E", 0, 1, 2},     // lower case: byte 0 is 0, a memory area
      {"0100006400000001010a0E", 1, 0, 2},     // an unreadable first width ends the widths
      {"0100006400000001010A0x0B", 1, 10, 3},  // the widths end at the bad pair
      {"01000064", 1, 0, 0},                   // short: the missing bytes are 0
      {"", 0, 1, 0},
      {"0100006400000001010A0", 1, 10, 1},  // an odd last character is no byte
  };
  for (const auto& c : cases) {
    const auto header = DataSetHeader::FromHex(c.hex);
    EXPECT_EQ(header.WidthsFlag, c.widthsFlag) << c.hex;
    EXPECT_EQ(header.RecordSize(), c.recordSize) << c.hex;
    EXPECT_EQ(header.FieldWidths.size(), c.widthBytes) << c.hex;
    std::size_t fieldBytes = 0;  // a CSV line holds exactly one record
    for (const std::uint8_t width : header.Fields())
      fieldBytes += width;
    EXPECT_EQ(fieldBytes, c.recordSize) << c.hex;
  }
}

TEST(DataSetHeader, BytesParseAsTheirHexTextAndKeepAtMostEightyWidths) {
  std::vector<std::uint8_t> bytes = {1, 0, 0, 100, 7, 8, 9, 2, 3};
  // Nine fixed bytes are followed by 85 widths of 1. Only 80 widths are kept, so the record is 80
  // bytes and ToBytes gives 9 + 80 = 89 bytes.
  bytes.resize(9 + 85, 1);
  const auto header = DataSetHeader::FromBytes(bytes);
  EXPECT_EQ(header, DataSetHeader::FromHex(ToHexText(bytes)));
  EXPECT_EQ(header.FieldWidths.size(), 80u);
  EXPECT_EQ(header.RecordSize(), 80u);
  EXPECT_EQ(header.Carried, (std::array<std::uint8_t, 3>{7, 8, 9}));
  EXPECT_EQ(header.ToBytes().size(), 89u);
}

TEST(DataSetHeader, CsvOfAShortHeaderHoldsTheGroupsItHas) {
  EXPECT_EQ(HeaderHexToCsv("0100006400"), "01,00,0064,00");
  EXPECT_EQ(HeaderHexToCsv("010000640"), "01,00,0064,0");
  // Commas and a CR LF inside the CSV are dropped when it turns back into hex.
  EXPECT_EQ(HeaderCsvToHex("01,00,\r\n0064"), "01000064");
}

TEST(DataSetHeader, PartPaths) {
  struct Case {
    const char* path;
    int part;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\work\\Dept.dat", 0, "C:\\work\\Dept.dat"},
      {"C:\\work\\Dept.dat", 1, "C:\\work\\Dept.dat"},
      {"C:\\work\\Dept.dat", 2, "C:\\work\\Dept.002"},
      {"/tmp/Dept.dat", 12, "/tmp/Dept.012"},
      {"/tmp/Dept", 2, "/tmp/Dept.002"},                // no extension: appended
      {"/tmp/set.v2/Dept", 3, "/tmp/set.v2/Dept.003"},  // a folder's full stop is no extension
      {"/tmp/\x95\x5C.dat", 255, "/tmp/\x95\x5C.255"},  // 0x5C as a second byte is no separator
      {"/tmp/a.b\x95\x5C"
       "c",
       2, "/tmp/a.002"},
  };
  // Parts 0 and 1 keep the path. Any other part number replaces the extension, or is appended, as
  // three digits: part 12 gives .012. In the last case 0x5C after 0x95 is not a separator, so the
  // extension starts at .b and is replaced.
  for (const auto& c : cases)
    EXPECT_EQ(PartPath(c.path, c.part), c.expected) << c.path;
}

}  // namespace
}  // namespace dataset
