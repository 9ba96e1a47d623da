// The PC's file forms: header files, records read for sending, received data
// written, and text lines.

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"
#include "portwire/forms/data_writer.h"
#include "portwire/forms/header_file.h"
#include "portwire/forms/record_reader.h"
#include "portwire/forms/text_lines.h"

namespace portwire {
namespace {

using testing_support::TempDir;

// Reads every block of a file; each block as "count:hex" and "last" marked.
std::vector<std::string> Blocks(const std::filesystem::path& path, bool csv, std::size_t recordSize,
                                std::size_t perBlock) {
  auto reader = RecordReader::Open(path, csv, recordSize);
  if (!reader)
    return {"<cannot open>"};
  std::vector<std::string> blocks;
  RecordBlock block;
  do {
    if (!reader->ReadBlock(perBlock, block))
      return {"<read error>"};
    blocks.push_back(std::to_string(block.records) + ":" + block.hex + (block.last ? " last" : ""));
  } while (!block.last && blocks.size() < 100);
  return blocks;
}

TEST(RecordReader, MarksTheLastBlockByLookingAhead) {
  TempDir dir;
  struct Case {
    const char* content;
    bool csv;
    std::size_t recordSize;
    std::vector<std::string> blocks;
  };
  const std::vector<Case> cases = {
      // An exact multiple followed by a line end: no empty block after it.
      {"AAAABBBBCCCCDDDD\r\n", false, 2, {"2:AAAABBBB", "2:CCCCDDDD last"}},
      {"AAAABBBBCCCCDDDD", false, 2, {"2:AAAABBBB", "2:CCCCDDDD last"}},
      {"AAAABBBBCC", false, 2, {"2:AAAABBBB", "0: last"}},  // an incomplete record is not sent
      {"", false, 2, {"0: last"}},
      // A memory area: its line end is no byte of the area.
      {"0102\r\n", false, 1, {"2:0102 last"}},
      {"AA,BB\r\nCC,DD\r\nEE,F", true, 2, {"2:AABBCCDD", "0: last"}},
      {"AA,BB\r\nCC,DD\r\nEE,FF\r\n", true, 2, {"2:AABBCCDD", "1:EEFF last"}},
  };
  for (const auto& c : cases) {
    const auto path = dir.Write("data.dat", c.content);
    EXPECT_EQ(Blocks(path, c.csv, c.recordSize, 2), c.blocks) << c.content;
  }
}

TEST(ReceivedDataWriter, WritesCsvLinesOfWholeRecordsAndCountsTheirCharacters) {
  TempDir dir;
  const auto header = dataset::DataSetHeader::FromHex("0100000000000001010102");  // fields 1 and 2
  auto writer = ReceivedDataWriter::Create(dir / "csv.dat", true, header);
  ASSERT_TRUE(writer);
  std::int32_t total = 5;
  ASSERT_TRUE(writer->Write("AABBCCDDEEFF1122", total));  // two records and a part of one
  ASSERT_TRUE(writer->Close());
  EXPECT_EQ(dir.Read("csv.dat"), "AA,BBCC\r\nDD,EEFF\r\n");
  EXPECT_EQ(total, 5 + 14);

  // A raw area, or the hexadecimal form, is appended as it comes.
  const auto raw = dataset::DataSetHeader::FromHex("0105000000000001010102");
  auto plain = ReceivedDataWriter::Create(dir / "raw.dat", true, raw);
  total = 0;
  ASSERT_TRUE(plain->Write("AABBCCDDEEFF1122", total) && plain->Write("33", total));
  ASSERT_TRUE(plain->Close());
  EXPECT_EQ(dir.Read("raw.dat"), "AABBCCDDEEFF112233");
  EXPECT_EQ(total, 18);
  EXPECT_FALSE(ReceivedDataWriter::Create(dir / "missing/x.dat", false, raw));

  // A memory area whose header still lists widths (a damaged first pair reads
  // as WidthsFlag 0): its records are its bytes, one a line.
  const auto area = dataset::DataSetHeader::FromHex("0000006400000001010203");
  auto lines = ReceivedDataWriter::Create(dir / "area.dat", true, area);
  total = 0;
  ASSERT_TRUE(lines->Write("A1B2C3", total));
  ASSERT_TRUE(lines->Close());
  EXPECT_EQ(dir.Read("area.dat"), "A1\r\nB2\r\nC3\r\n");
  EXPECT_EQ(total, 6);
}

TEST(HeaderFile, ReadsEitherFormAndRefusesWhatItCannotUse) {
  TempDir dir;
  const auto csv = dir.Write("csv.fds", "01,00,0064,00,0000,01,01,0A,0E\r\n").string();
  const auto hex = dir.Write("hex.fds", "0100006400000001010A0E").string();
  const auto empty = dir.Write("empty.fds", "\r\n").string();
  const std::string missing = (dir / "missing.fds").string();
  struct Case {
    PwHeaderFileParams params;
    std::size_t limit;
    PwResult result;
    std::string text;
  };
  const Case cases[] = {
      {{1, csv.c_str(), 0}, 2001, PW_OK, "0100006400000001010A0E"},
      {{0, hex.c_str(), 0}, 2001, PW_OK, "0100006400000001010A0E"},
      {{0, hex.c_str(), 0}, 10, PW_OK, "0100006400"},  // the rest is not read
      {{2, hex.c_str(), 0}, 2001, PW_ERR_STATE, ""},
      {{1, empty.c_str(), 0}, 2001, PW_ERR_HEADER_FILE, ""},
      {{0, missing.c_str(), 0}, 2001, PW_ERR_HEADER_FILE, ""},
  };
  for (const auto& c : cases) {
    std::string text;
    EXPECT_EQ(ReadHeaderFile(c.params, c.limit, text), c.result) << c.params.path;
    if (c.result == PW_OK) {
      EXPECT_EQ(text, c.text);
    }
  }
}

TEST(HeaderFile, WritesTheReceivedHeaderInTheChosenForm) {
  TempDir dir;
  const std::string csv = (dir / "in.FDS").string();
  ASSERT_EQ(WriteHeaderFile({1, csv.c_str(), 0}, "0100006400000001010A0E"), PW_OK);
  EXPECT_EQ(dir.Read("in.FDS"), "01,00,0064,00,0000,01,01,0A,0E");
  const std::string windowsStyle = (dir.path().string() + "\\IN.fds");
  ASSERT_EQ(WriteHeaderFile({0, windowsStyle.c_str(), 0}, "0100"), PW_OK);
  EXPECT_EQ(dir.Read("in.FDS"), "0100") << "\\ separates and the existing name's case is kept";
  const std::string bad = (dir / "no/such/x.fds").string();
  EXPECT_EQ(WriteHeaderFile({0, bad.c_str(), 0}, "0100"), PW_ERR_HEADER_FILE);
}

TEST(TextLineReader, SplitsLinesAtEveryLineEndAndCutsLongOnes) {
  TempDir dir;
  const auto path = dir.Write("lines.txt", "ab\rcd\nef\r\n\r\nghijk\r\nlmn\r\nopq");
  auto lines = TextLineReader::Open(path);
  ASSERT_TRUE(lines);
  std::vector<std::string> got;
  std::vector<bool> atEnd;
  while (auto line = lines->Next(3)) {
    got.push_back(*line);
    atEnd.push_back(lines->AtEnd());
  }
  // "ghijk" is cut after 3; "lmn" fills the limit exactly and keeps its line end.
  EXPECT_EQ(got, (std::vector<std::string>{"ab", "cd", "ef", "", "ghi", "jk", "lmn", "opq"}));
  EXPECT_EQ(atEnd, (std::vector<bool>{false, false, false, false, false, false, false, true}));
}

}  // namespace
}  // namespace portwire
