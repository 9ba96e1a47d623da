// The fake register's check of a received data set (script step "expect-set").
#include "portwire/tests/fake/expected_set.h"

#include <gtest/gtest.h>

#include "portwire/tests/fake/script.h"

namespace fake_register {
namespace {

// Builds a received file from its header hex and its data bytes.
ReceivedFile File(std::string header, Bytes data) {
  ReceivedFile file;
  file.header = std::move(header);
  file.data = std::move(data);
  return file;
}

TEST(ExpectedSet, TheScriptNamesTheHeaderAndEachDataFile) {
  const Script script = ParseScript("expect-set C1000082000000010124 0102 @/dev/null\n");
  ASSERT_EQ(script.size(), 1u);
  EXPECT_EQ(script[0].op, Op::kExpectSet);
  EXPECT_EQ(script[0].header, "C1000082000000010124");
  // Each data file follows the header as hex, or after @ as a file's contents, so /dev/null gives
  // an empty part. A missing header or text that is not hex is refused.
  EXPECT_EQ(script[0].parts, (std::vector<Bytes>{{0x01, 0x02}, {}}));
  EXPECT_THROW(ParseScript("expect-set\n"), std::invalid_argument);
  EXPECT_THROW(ParseScript("expect-set XY 00\n"), std::invalid_argument);
}

TEST(ExpectedSet, OnlyTheVerySetPasses) {
  const std::string header = "C1000082000000010124";
  const Bytes raster{0xFF, 0x00, 0x80};
  const ReceivedFile sent[] = {File(header, raster)};
  // An empty string means the set matches. Any difference comes back as text that names the file
  // and what differs.
  EXPECT_EQ(CompareReceivedSet(sent, header, {raster}), "");
  EXPECT_EQ(CompareReceivedSet(sent, "c1000082000000010124", {raster}), "") << "either case";

  struct Case {
    ReceivedFile file;
    std::string difference;
  };
  const Case cases[] = {
      {File("C2000082000000010124", raster), "header of data file 1: C2000082000000010124"},
      {File(header, {0xFF, 0x00}), "data file 1: 2 bytes, expected 3"},
      {File(header, {0xFF, 0x01, 0x80}), "from byte 1 0180 instead of 0080"},
  };
  for (const Case& c : cases) {
    const ReceivedFile files[] = {c.file};
    EXPECT_NE(CompareReceivedSet(files, header, {raster}).find(c.difference), std::string::npos)
        << CompareReceivedSet(files, header, {raster});
  }
  EXPECT_NE(CompareReceivedSet({}, header, {raster}).find("the set has 0 data files, expected 1"),
            std::string::npos);
}

TEST(ExpectedSet, EachPartCarriesItsOwnNumber) {
  // Part count 2: byte 7 numbers the files.
  const ReceivedFile sent[] = {File("0100000A0000000102", {0x01}),
                               File("0100000A0000000202", {0x02})};
  // The expected header carries part 1, and the second file must carry 02 in byte 7, so two files
  // both numbered 01 fail.
  EXPECT_EQ(CompareReceivedSet(sent, "0100000A0000000102", {{0x01}, {0x02}}), "");
  const ReceivedFile unnumbered[] = {File("0100000A0000000102", {0x01}),
                                     File("0100000A0000000102", {0x02})};
  EXPECT_NE(CompareReceivedSet(unnumbered, "0100000A0000000102", {{0x01}, {0x02}}), "");
}

}  // namespace
}  // namespace fake_register
