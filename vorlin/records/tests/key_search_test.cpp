/*
 * Exercises KeySearch on a session built by RecordFixture, with data files stored as hex text. The
 * find methods take a key as text and a field index and give a record number counted from 1, or -1
 * or 0 when nothing is found. Numeric keys are compared by value, text keys only for equality, and
 * catalogue keys are looked up in Mes_Text.ini. InsertNewRecord puts a copy of the shown record,
 * with the new key, at the key's place in every record file of the item. It then updates the
 * count, the current record and the buffers, and when it fails it leaves the files and that state
 * as they were.
 */
#include "vorlin/records/key_search.h"

#include <gtest/gtest.h>

#include "platform/testing/file_size_limit.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/message_lines.h"
#include "vorlin/records/tests/record_fixture.h"

namespace vorlin {
namespace {

using testing::HeaderHex;
using tool::FixedText;

// Records of two bytes of key (P) and two bytes of data.
std::string Records(std::initializer_list<const char*> records) {
  std::string text;
  for (const char* record : records)
    text += record;
  return text;
}

class KeySearchTest : public ::testing::Test, protected testing::RecordFixture {
 protected:
  // The key file "Key": records of a two-byte key and two bytes of data.
  void UseKeyFile(const std::string& data,
                  std::vector<std::pair<std::string, std::string>> more = {}) {
    // The key file is always put first, so slot 0 in the key field's definition refers to it. The
    // files passed in more follow in their given order.
    more.insert(more.begin(), {"Key", "01"});
    SetItem(more);
    WriteHeader("Key", HeaderHex(1, 0, 100, {2, 2}));
    WriteData("Key", data);
    key_ = AddField("P", 0, 0, 0, 2, "TS", 1);
    // Headers are read before counting because the count depends on the record size. Record 1 is
    // then made current and loaded, and that is the record a later insertion copies.
    session.store.ReadFileHeaders();
    session.store.CountRecords(0);
    session.records.currentRecord = 1;
    session.store.LoadItemFiles();
  }

  KeySearch& keys() { return session.keys; }
  int key_ = -1;
};

TEST_F(KeySearchTest, FindsNumericKeysInTheirOrder) {
  UseKeyFile(Records({"00101111", "00202222", "00303333"}));
  struct Case {
    const char* key;
    int32_t equal, atOrAbove, atOrBelow;
  };
  // For a numeric key the neighbours clamp to the ends. 25 lies between records 2 and 3, giving
  // -1, 3 and 2. 5 is below the first key and gives 1 for both neighbours, and 35 is above the
  // last and gives 3 for both. A key that is no number, or is empty, finds nothing.
  const Case cases[] = {
      {"20", 2, 2, 2},     {"25", -1, 3, 2}, {"5", -1, 1, 1},   {"35", -1, 3, 3}, {"10", 1, 1, 1},
      {"30", 3, 3, 3},     {"020", 2, 2, 2}, {"19.6", 2, 2, 2},  // the nearest whole number
      {"abc", -1, -1, -1}, {"", -1, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keys().FindRecordByKey(c.key, key_), c.equal) << c.key;
    EXPECT_EQ(keys().FindRecordAtOrAbove(c.key, key_), c.atOrAbove) << c.key;
    EXPECT_EQ(keys().FindRecordAtOrBelow(c.key, key_), c.atOrBelow) << c.key;
  }
  // Insertion needs a numeric key, so text that is not a number has no position.
  EXPECT_EQ(keys().FindInsertPosition("abc", key_), -1);
}

TEST_F(KeySearchTest, FindsNothingWithoutRecordsOrData) {
  UseKeyFile("");
  EXPECT_EQ(session.records.count, 0);
  EXPECT_EQ(keys().FindRecordByKey("10", key_), -1);
  EXPECT_EQ(keys().FindRecordAtOrAbove("10", key_), -1);
  EXPECT_EQ(keys().FindRecordAtOrBelow("10", key_), -1);
  // An empty file has no matches, but a new record would go first.
  EXPECT_EQ(keys().FindInsertPosition("10", key_), 1);

  session.records.count = 3;
  // With a count of 3 but no data file, the searches and insertion both give -1. A field index
  // outside the table also gives -1.
  std::filesystem::remove(app.paths().dataDir / "Key.dat");
  EXPECT_EQ(keys().FindRecordAtOrAbove("10", key_), -1);
  EXPECT_EQ(keys().FindInsertPosition("10", key_), -1);
  EXPECT_EQ(keys().FindRecordByKey("10", 99), -1);
}

TEST_F(KeySearchTest, TextKeysAreOnlyEverEqualOrNot) {
  SetItem({{"Names", "01"}});
  WriteHeader("Names", HeaderHex(1, 0, 100, {3}));
  WriteData("Names",
            "414220"
            "434420"
            "414220");  // "AB ", "CD ", "AB "
  const int name = AddField("X", 0, 0, 0, 3, "TS", 1);
  session.store.ReadFileHeaders();
  session.store.CountRecords(0);
  EXPECT_EQ(keys().FindRecordByKey("AB ", name), 1);
  EXPECT_EQ(keys().FindRecordByKey("CD ", name), 2);
  EXPECT_EQ(keys().FindRecordByKey("AB", name), -1);  // trailing blanks count
  // A text key is only compared for equality. At or above gives the first equal record, or else
  // the last record (3 for "ZZ "). At or below gives the last equal record (3 for "AB "), or else
  // record 1.
  EXPECT_EQ(keys().FindRecordAtOrAbove("CD ", name), 2);
  EXPECT_EQ(keys().FindRecordAtOrAbove("ZZ ", name), 3);
  EXPECT_EQ(keys().FindRecordAtOrBelow("AB ", name), 3);
  EXPECT_EQ(keys().FindRecordAtOrBelow("ZZ ", name), 1);
  EXPECT_EQ(keys().FindInsertPosition("AB ", name), -1);  // insertion needs a number
}

TEST_F(KeySearchTest, SearchesACatalogueFileInTheCatalogue) {
  app.WriteText("Mes_Text.ini", "[Names]\nnum=4\nkey1=現金\nkey2=預り\nkey3=現金\n");
  SetItem({{"Names", "INIFILE"}});
  const int name = AddField("XE", 0, 0, 0, 12, "TB", 1);
  // A catalogue file's count is set here, not taken from a data file, and each search walks down
  // from this number.
  session.records.count = 3;
  for (const auto search : {&KeySearch::FindRecordByKey, &KeySearch::FindRecordAtOrAbove,
                            &KeySearch::FindRecordAtOrBelow}) {
    // key1 and key3 hold the same text, and 3 is found first on the way down. A text held by no
    // key gives 0 rather than -1.
    EXPECT_EQ((keys().*search)(FixedText("現金"), name), 3);
    EXPECT_EQ((keys().*search)(FixedText("釣銭"), name), 0);
  }
  EXPECT_EQ(keys().FindIniRecordByKey(FixedText("預り"), name), 2);
  session.records.count = 4;  // key4 is missing on the way down
  EXPECT_EQ(keys().FindIniRecordByKey(FixedText("現金"), name), -1);
  session.records.count = 0;
  // With no records nothing is searched, and the answer is 0 rather than -1.
  EXPECT_EQ(keys().FindIniRecordByKey(FixedText("現金"), name), 0);
  EXPECT_EQ(keys().FindInsertPosition("1", name), -1);
}

TEST_F(KeySearchTest, InsertsANewRecordAtItsKeysPlace) {
  struct Case {
    double code;
    int32_t position;
    std::string file;
  };
  // The shown record is record 1 (key 10): the new record is a copy of it.
  const Case cases[] = {
      {25, 3, Records({"00101111", "00202222", "00251111", "00303333"})},
      {5, 1, Records({"00051111", "00101111", "00202222", "00303333"})},
      {35, 4, Records({"00101111", "00202222", "00303333", "00351111"})},
      {20, 3, Records({"00101111", "00202222", "00201111", "00303333"})},
  };
  // Each case starts from the same three records followed by a line end. Code 25 goes between keys
  // 20 and 30 as record 3, carrying record 1's data 1111. A code equal to an existing key, 20,
  // goes after that key, also at 3.
  for (const Case& c : cases) {
    // Clearing the definitions keeps UseKeyFile from appending its key field to the ones left by
    // the previous pass.
    session.tables.fieldDefs.clear();
    UseKeyFile(Records({"00101111", "00202222", "00303333"}) + "\r\n");
    ASSERT_EQ(keys().InsertNewRecord(c.code), InsertResult::kInserted) << c.code;
    EXPECT_EQ(ReadData("Key"), c.file + "\r\n") << c.code;
    EXPECT_EQ(session.records.currentRecord, c.position);
    EXPECT_EQ(session.records.count, 4);
    // The buffer now holds the new record: the eight hex characters at the new position.
    EXPECT_EQ(session.records.buffers[0], c.file.substr(8 * (c.position - 1), 8));
  }
  // No temporary file is left in the data folder once the insertion is done.
  EXPECT_FALSE(app.Exists("DATA/TMPFILE.LK@"));
}

TEST_F(KeySearchTest, TheFirstRecordOfAnEmptyFileIsABlankRecordOfItsSize) {
  // 25 bytes: the key, a text field of 8 bytes and a number of 16.
  SetItem({{"Rec", "01"}, {"Side", "02"}});
  WriteHeader("Rec", HeaderHex(1, 0, 100, {1, 8, 16}));
  WriteHeader("Side", HeaderHex(2, 0, 100, {2, 3}));
  WriteData("Rec", "");
  WriteData("Side", "");
  AddField("P", 0, 0, 0, 1, "TS", 1);
  AddField("X", 0, 1, 0, 8);
  AddField("P", 0, 2, 0, 16);
  AddField("X", 1, 1, 1, 2);
  session.store.ReadFileHeaders();
  session.store.CountRecords(0);
  session.store.InitBlankRecord();
  ASSERT_EQ(keys().InsertNewRecord(7), InsertResult::kInserted);
  // In an empty file the new record is built from the blank record. It holds the key 07, the text
  // field's 8 bytes as spaces (hex 20) and the number's 16 bytes as zeros.
  const std::string expected =
      "07"
      "2020202020202020" +
      std::string(32, '0');
  EXPECT_EQ(ReadData("Rec"), expected);
  // Side's text field covers bytes 1 and 2 of its second, three-byte field, so only those bytes
  // become spaces and every other byte is zero.
  EXPECT_EQ(ReadData("Side"),
            "0000"
            "002020");
  EXPECT_EQ(session.records.currentRecord, 1);
  EXPECT_EQ(session.records.count, 1);
  EXPECT_EQ(session.records.buffers, (std::vector<std::string>{expected, "0000002020"}));
  // Saving right after the insertion writes the same bytes again.
  EXPECT_TRUE(session.store.SaveItemFiles());
  EXPECT_EQ(ReadData("Rec"), expected);
}

TEST_F(KeySearchTest, EveryRecordFileOfTheItemTakesTheNewRecordAtTheSamePlace) {
  WriteHeader("Side", HeaderHex(2, 0, 100, {3}));
  WriteHeader("Short", HeaderHex(3, 0, 100, {1}));
  WriteHeader("Blk", HeaderHex(0, 0x71, 1, {}));
  WriteData("Side", "AAAAAABBBBBBCCCCCC");
  WriteData("Short", "D1");
  WriteData("Blk", "0102");
  UseKeyFile(Records({"00101111", "00202222", "00303333"}),
             {{"Side", "02"}, {"Names", "INIFILE"}, {"Blk", "00"}, {"Short", "03"}});
  session.records.currentRecord = 2;
  session.store.LoadItemFiles();
  EXPECT_EQ(session.records.buffers[4], "00");  // behind the key file: zeros

  // Code 40 is above every key, so it becomes record 4, with a copy of the current record 2 in
  // each record file. Side gains BBBBBB. Short has one record, so it is padded with zero records
  // up to 3 and then takes the copied zeros. The raw block and the catalogue are left alone.
  ASSERT_EQ(keys().InsertNewRecord(40), InsertResult::kInserted);
  EXPECT_EQ(ReadData("Key"), Records({"00101111", "00202222", "00303333", "00402222"}));
  EXPECT_EQ(ReadData("Side"), "AAAAAABBBBBBCCCCCCBBBBBB");
  EXPECT_EQ(ReadData("Short"), "D1000000");
  EXPECT_EQ(ReadData("Blk"), "0102");
  EXPECT_FALSE(DataExists("Names"));
  EXPECT_EQ(session.records.currentRecord, 4);
  EXPECT_EQ(session.records.buffers,
            (std::vector<std::string>{"00402222", "BBBBBB", "", "0102", "00"}));

  // Code 15 goes between 10 and 20 as record 2, and the copy now comes from the shown record 4. So
  // the key gets 2222, Side gains another BBBBBB at its second place, and Short gains one more
  // zero record.
  ASSERT_EQ(keys().InsertNewRecord(15), InsertResult::kInserted);
  EXPECT_EQ(ReadData("Key"), Records({"00101111", "00152222", "00202222", "00303333", "00402222"}));
  EXPECT_EQ(ReadData("Side"), "AAAAAABBBBBBBBBBBBCCCCCCBBBBBB");
  EXPECT_EQ(ReadData("Short"), "D100000000");
  EXPECT_EQ(session.records.currentRecord, 2);
  EXPECT_EQ(session.records.count, 5);
}

// An insertion that cannot be written (a file grown beyond the size the
// system allows, the key file already replaced) leaves every file as it was and
// names the file and why. A data file whose name is as long as a name may be
// takes the new record as any other once there is room.
TEST_F(KeySearchTest, AnInsertionThatCannotBeWrittenLeavesEveryFileAsItWas) {
  app.WriteText("Mes_Text.ini",
                "[Warning Message]\nmes5=保存できませんでした。\n[Warning Title]\nmes10=警告\n");
  const std::string longName(248, 'S');
  WriteHeader(longName, HeaderHex(2, 0, 100, {1}));
  // Larger than the size allowed below, which the key file fits in.
  const std::string sideData = "A1B2C3" + std::string(8192, 'F');
  WriteData(longName, sideData);
  const std::string keyData = Records({"00101111", "00202222", "00303333"});
  UseKeyFile(keyData, {{longName, "02"}});

  {
    // The limit is lifted when this block ends, and that lets the retry below succeed.
    const testing_support::ScopedFileSizeLimit limit(4096);
    EXPECT_EQ(keys().InsertNewRecord(25), InsertResult::kWriteFailed);
  }
  EXPECT_EQ(ReadData("Key"), keyData);
  EXPECT_EQ(ReadData(longName), sideData);
  // The count, the current record and the shown buffer are all as they were before the attempt.
  EXPECT_EQ(session.records.currentRecord, 1);
  EXPECT_EQ(session.records.count, 3);
  EXPECT_EQ(session.records.buffers[0], "00101111");
  ASSERT_EQ(ui.messages().size(), 1u);
  // The file it could not replace, and why.
  EXPECT_EQ(tool::testing::FailureMessageMismatch(ui.messages()[0].text, {"保存できませんでした。"},
                                                  app.paths().dataDir, "ファイルが大きすぎます"),
            "");
  // The second line of the message is the full path of the data file that could not be written.
  EXPECT_EQ(tool::testing::MessageLines(ui.messages()[0].text)[1],
            (app.paths().dataDir / (longName + ".dat")).string());

  ASSERT_EQ(keys().InsertNewRecord(25), InsertResult::kInserted);
  EXPECT_EQ(ReadData("Key"), Records({"00101111", "00202222", "00251111", "00303333"}));
  // With the limit gone, the long-named file takes its one-byte record as two more hex characters.
  EXPECT_EQ(ReadData(longName).size(), sideData.size() + 2);
  EXPECT_EQ(session.records.currentRecord, 3);
}

TEST_F(KeySearchTest, RefusesCodesAndScreensItCannotInsertFor) {
  UseKeyFile(Records({"00101111"}));
  // A negative code and 10000 are both refused as not fitting the key.
  EXPECT_EQ(keys().InsertNewRecord(-1), InsertResult::kCodeDoesNotFit);
  EXPECT_EQ(keys().InsertNewRecord(10000), InsertResult::kCodeDoesNotFit);
  std::filesystem::remove(app.paths().dataDir / "Key.dat");
  // Without the key file no position can be found, and no empty file is created in its place.
  EXPECT_EQ(keys().InsertNewRecord(5), InsertResult::kNoPosition);
  EXPECT_FALSE(DataExists("Key"));
  session.tables.fieldDefs[key_].keyFlag = 0;
  // With the key flag cleared, no key field is found. None of these refusals changes the buffer or
  // shows a message.
  EXPECT_EQ(keys().InsertNewRecord(5), InsertResult::kNoKeyField);
  EXPECT_EQ(session.records.buffers[0], "00101111");
  EXPECT_TRUE(ui.calls().empty());
}

}  // namespace
}  // namespace vorlin
