/*
 * Exercises RecordStore on a session built by RecordFixture. ReadFileHeaders fills each file
 * entry's layout, CountRecords sets the count from one file, LoadItemFiles fills one buffer per
 * file of the item with the current record, and SaveItemFiles writes the buffers back. Headers
 * must be read before counting, loading or reading fields, because the record size drives all
 * three. Catalogue files (code INIFILE) take their records from Mes_Text.ini and have no data
 * file, and raw block files are loaded as one block. A failed save shows a warning naming the file
 * and the reason, and the other files are still saved.
 */
#include "vorlin/records/record_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/testing/small_file_system.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/message_lines.h"
#include "vorlin/records/tests/record_fixture.h"

namespace vorlin {
namespace {

namespace fs = std::filesystem;
using testing::HeaderHex;
using tool::FixedText;

class RecordStoreTest : public ::testing::Test, protected testing::RecordFixture {
 protected:
  RecordStore& store() { return session.store; }
  RecordState& records() { return session.records; }
  FileEntry& file(int index) { return session.tables.files[index]; }
};

TEST_F(RecordStoreTest, ReadsEachHeaderAndResetsOnlyTheFileWhoseHeaderIsBad) {
  SetItem({{"A", "01"}, {"B", "02"}, {"Cat", "INIFILE"}, {"C", "03"}, {"D", "04"}});
  WriteHeader("A", HeaderHex(1, 0, 100, {2, 4, 16}));
  WriteHeader("B", "0100");  // too short to hold the record count
  WriteHeader("C", HeaderHex(3, 0, 0xFFFF, {3}));
  // These values, left from an earlier reading, show which entries the read overwrites and which
  // it keeps.
  file(1).recordSize = 9;  // values of an earlier reading
  file(1).widthsFlag = 1;
  file(2).recordSize = 7;
  file(4).recordSize = 5;  // D has no header at all

  store().ReadFileHeaders();

  EXPECT_EQ(file(0).widthsFlag, 1);
  EXPECT_EQ(file(0).rawFlag, 0);
  EXPECT_EQ(file(0).maxRecords, 100);
  EXPECT_EQ(file(0).partCount, 1);
  EXPECT_EQ(file(0).fieldWidths[2], 16);
  EXPECT_EQ(file(0).recordSize, 22);
  // B's header is too short, so its layout is reset to zeros and its earlier 1 and 9 are not kept.
  EXPECT_EQ(file(1).widthsFlag, 0);
  EXPECT_EQ(file(1).recordSize, 0);
  EXPECT_EQ(file(2).recordSize, 7);  // a catalogue file has no header
  EXPECT_EQ(file(3).maxRecords, 65535);
  EXPECT_EQ(file(3).recordSize, 3);  // read although an earlier header was bad
  EXPECT_EQ(file(4).recordSize, 0);
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(RecordStoreTest, CountsWholeRecordsOrTheCatalogueNumber) {
  app.WriteText("Mes_Text.ini", "[Cat]\nnum=5\n[Empty]\nkey1=x\n");
  SetItem({{"Rec", "01"},
           {"Cat", "INIFILE"},
           {"Empty", "INIFILE"},
           {"Zero", "01"},
           {"Lower", "inifile"}});
  WriteHeader("Rec", HeaderHex(1, 0, 10, {2}));
  WriteHeader("Zero", HeaderHex(1, 0, 10, {}));
  WriteHeader("Lower", HeaderHex(1, 0, 10, {1}));
  store().ReadFileHeaders();

  // Rec's records are two bytes, four hex characters. A trailing line end is not counted, and a
  // partial record leaves 0001000200 at 2.
  const std::pair<std::string, int32_t> recFiles[] = {
      {"000100020003\r\n", 3}, {"0001000200", 2}, {"", 0}, {"0001", 1}};
  for (const auto& [content, expected] : recFiles) {
    WriteData("Rec", content);
    // The count is set to 99 first, so each case shows that it is overwritten.
    records().count = 99;
    store().CountRecords(0);
    EXPECT_EQ(records().GetRecordCount(), expected) << content;
  }
  std::filesystem::remove(app.paths().dataDir / "Rec.dat");
  store().CountRecords(0);
  EXPECT_EQ(records().GetRecordCount(), 0);

  // A catalogue file takes its count from num in its section. Empty has no num and gives 0.
  store().CountRecords(1);
  EXPECT_EQ(records().GetRecordCount(), 5);
  store().CountRecords(2);
  EXPECT_EQ(records().GetRecordCount(), 0);

  // A record size of 0 counts no records (and ends).
  WriteData("Zero", "0001");
  store().CountRecords(3);
  EXPECT_EQ(records().GetRecordCount(), 0);

  // "inifile" in lower case is an ordinary data set.
  WriteData("Lower", "0102");
  store().CountRecords(4);
  EXPECT_EQ(records().GetRecordCount(), 2);
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(RecordStoreTest, LoadsAndSavesTheCurrentRecordOfEveryFileAndWholeBlocks) {
  SetItem({{"Rec", "01"}, {"Blk", "00"}, {"Cat", "INIFILE"}, {"Rec2", "02"}});
  WriteHeader("Rec", HeaderHex(1, 0, 10, {2}));
  WriteHeader("Blk", HeaderHex(0, 0x71, 1, {}));
  WriteHeader("Rec2", HeaderHex(2, 0, 10, {1, 2}));
  WriteData("Rec", "0001000200030004\r\n");
  WriteData("Blk", "0102030405,rest\r\n");
  WriteData("Rec2", "A1A1A1B2B2B2C3C3C3");
  store().ReadFileHeaders();
  records().currentRecord = 3;
  // Record 3 of each file is loaded. Rec2's records are 1 + 2 = 3 bytes, six hex characters, so
  // its record 3 is C3C3C3.
  store().LoadItemFiles();

  ASSERT_EQ(records().buffers.size(), 4u);
  EXPECT_EQ(records().buffers[0], "0003");
  // A raw block file is loaded as one block, and here the buffer stops before the comma.
  EXPECT_EQ(records().buffers[1], "0102030405");
  EXPECT_EQ(records().buffers[2], "");
  EXPECT_EQ(records().buffers[3], "C3C3C3");

  records().buffers[0] = "0033";
  records().buffers[1] = "FFFF";  // shorter: the block's tail stays
  records().buffers[3] = "D4D4D4";
  // Each record is written back at its own place, and the catalogue gets no data file.
  EXPECT_TRUE(store().SaveItemFiles());
  EXPECT_EQ(ReadData("Rec"), "0001000200330004\r\n");
  EXPECT_EQ(ReadData("Blk"), "FFFF030405,rest\r\n");
  EXPECT_EQ(ReadData("Rec2"), "A1A1A1B2B2B2D4D4D4");
  EXPECT_FALSE(DataExists("Cat"));

  records().buffers[1] = std::string(20, 'E');  // longer: the block grows
  // SaveWholeFile writes the buffer as the entire file, so the old tail is gone.
  store().SaveWholeFile(1);
  EXPECT_EQ(ReadData("Blk"), std::string(20, 'E'));
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(RecordStoreTest, AFileThatFailedToLoadIsNeverWritten) {
  SetItem({{"Rec", "01"}, {"Blk", "00"}, {"NoHeader", "02"}});
  WriteHeader("Rec", HeaderHex(1, 0, 10, {2}));
  WriteHeader("Blk", HeaderHex(0, 0x71, 1, {}));
  WriteData("NoHeader", "0001");
  store().ReadFileHeaders();
  store().LoadItemFiles();
  // Rec and Blk have headers but no data, and NoHeader has data but no header. None of them loads,
  // so every buffer is empty.
  EXPECT_EQ(records().buffers, (std::vector<std::string>{"", "", ""}));

  // Edits into the empty buffers must not create or replace any data file.
  records().buffers[0] = "0001";
  records().buffers[1] = "0102";
  records().buffers[2] = "9999";
  // The save reports success even though nothing is written.
  EXPECT_TRUE(store().SaveItemFiles());
  EXPECT_FALSE(DataExists("Rec"));
  EXPECT_FALSE(DataExists("Blk"));
  EXPECT_EQ(ReadData("NoHeader"), "0001");
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(RecordStoreTest, AFailedSaveWarnsForThatFileAndStillSavesTheOthers) {
  app.WriteText("Mes_Text.ini",
                "[Warning Message]\nmes5=保存できませんでした。\n[Warning Title]\nmes10=警告\n");
  SetItem({{"Rec", "01"}, {"Other", "02"}});
  WriteHeader("Rec", HeaderHex(1, 0, 10, {2}));
  WriteHeader("Other", HeaderHex(2, 0, 10, {2}));
  WriteData("Rec", "0001");
  WriteData("Other", "0002");
  store().ReadFileHeaders();
  store().LoadItemFiles();
  // The data file turns into something that cannot be written.
  const auto rec = app.paths().dataDir / "Rec.dat";
  std::filesystem::remove(rec);
  // A directory in the data file's place makes the write fail with is_a_directory.
  std::filesystem::create_directory(rec);
  records().buffers[1] = "0022";

  // One failure makes the result false, yet Other is still saved.
  EXPECT_FALSE(store().SaveItemFiles());
  ASSERT_EQ(ui.messages().size(), 1u);
  // The message has the warning text, the displayed path and the failure reason on separate lines,
  // under the warning title, with an OK button and no icon.
  EXPECT_EQ(ui.messages()[0],
            (tool::MessageBox{
                FixedText("保存できませんでした。\n") + tool::DisplayPath(rec) + "\n" +
                    FixedText(tool::FailureReason(std::make_error_code(std::errc::is_a_directory))),
                FixedText("警告"), tool::MessageButtons::kOk, tool::MessageIcon::kNone}));
  EXPECT_EQ(ReadData("Other"), "0022");
}

// What keeps a record from being saved is told below the warning: the file
// and why, as every failed save of the suite tells it.
TEST_F(RecordStoreTest, AFailedSaveNamesTheFileAndWhy) {
  app.WriteText("Mes_Text.ini",
                "[Warning Message]\nmes5=保存できませんでした。\n[Warning Title]\nmes10=警告\n");
  const fs::path data = app.paths().dataDir;
  struct Case {
    const char* what;
    // Each case spoils the data folder and may return a mounted file system that has to last
    // through the save. It sets whyNot when the case cannot be set up.
    std::function<std::unique_ptr<testing_support::SmallFileSystem>(std::string&)> spoil;
    std::string reason;
  };
  const Case cases[] = {
      {"a named pipe in the file's place",
       [&](std::string&) {
         fs::remove(data / "Rec.dat");
         ::mkfifo((data / "Rec.dat").c_str(), 0644);
         return nullptr;
       },
       tool::FailureReason(platform::EntryError::kNamedPipe)},
      {"a full disk",
       [&](std::string& whyNot) {
         // The data folder on a small file system of its own, filled.
         auto disk = testing_support::SmallFileSystem::MountHolding(data, 256 * 1024, whyNot);
         if (disk)
           disk->FillLeaving(0);
         return disk;
       },
       tool::FailureReason(std::make_error_code(std::errc::no_space_on_device))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.ClearCalls();
    fs::remove(data / "Rec.dat");  // the case before may have left a pipe there
    SetItem({{"Rec", "01"}});
    WriteHeader("Rec", HeaderHex(1, 0, 9999, {2}));
    WriteData("Rec", "0001");
    store().ReadFileHeaders();
    // Record 2000 of a one-record file means the save has to add to the file, which a filled disk
    // cannot take.
    records().currentRecord = 2000;  // beyond the file's end: it has to grow
    store().LoadItemFiles();
    records().buffers[0] = "0022";
    std::string whyNot;
    // disk keeps the small file system mounted for the rest of this pass.
    const auto disk = c.spoil(whyNot);
    if (!whyNot.empty())
      continue;  // no small file system here (an ordinary user)
    EXPECT_FALSE(store().SaveItemFiles());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, FixedText("警告"));
    // An empty result means the message matched the warning line, the data folder and the expected
    // reason.
    EXPECT_EQ(tool::testing::FailureMessageMismatch(ui.messages()[0].text,
                                                    {"保存できませんでした。"}, data, c.reason),
              "");
  }
}

TEST_F(RecordStoreTest, ARecordBeyondAShorterFileIsZerosAndSavingBringsTheFileInStep) {
  SetItem({{"Key", "01"}, {"Side", "02"}});
  WriteHeader("Key", HeaderHex(1, 0, 10, {2}));
  WriteHeader("Side", HeaderHex(2, 0, 10, {2}));
  WriteData("Key", "000100020003");
  WriteData("Side", "AAAA\r\n");  // one record and a line end
  store().ReadFileHeaders();
  records().currentRecord = 3;
  store().LoadItemFiles();
  // Record 3 lies beyond Side's one record, so its buffer is zeros of the record size.
  EXPECT_EQ(records().buffers[1], "0000");

  records().buffers[1] = "CCCC";
  EXPECT_TRUE(store().SaveItemFiles());
  // Record 2 is filled with zeros so that record 3 lands at its place, and the line end is not
  // kept.
  EXPECT_EQ(ReadData("Side"), "AAAA0000CCCC");
}

TEST_F(RecordStoreTest, ReadsAFieldOfAnyRecordWithoutTouchingTheBuffers) {
  app.WriteText("Mes_Text.ini", "[Names]\nnum=3\nkey1=現金\nkey3=釣銭\n");
  SetItem({{"Dept", "01"}, {"Names", "INIFILE"}});
  WriteHeader("Dept", HeaderHex(1, 0, 100, {2, 4, 16}));
  std::string data;
  for (const char* code : {"0001", "0002", "0003"})
    data += std::string(code) + "00000000" + std::string(32, '2');
  WriteData("Dept", data);
  const int key = AddField("P", 0, 0, 0, 2, "TS", 1);
  const int amount = AddField("P", 0, 1, 0, 4);
  const int name = AddField("XE", 1, 0, 0, 12);
  store().ReadFileHeaders();
  records().buffers = {"untouched"};
  records().currentRecord = 1;

  // Record 3 begins at character 88: 2 x 22 bytes x 2 records.
  WriteData("Dept", data.substr(0, 88) + "0003" + "00001234" + data.substr(100));
  // The key's 0003 reads as 3 and the amount's 00001234 as 1234, without leading zeros.
  EXPECT_EQ(store().GetRecordFieldText(3, key), "3");
  EXPECT_EQ(store().GetRecordFieldText(3, amount), "1234");
  EXPECT_EQ(store().GetRecordKeyText(2), "2");
  EXPECT_EQ(store().GetRecordKeyText(4), "");  // beyond the file
  // The catalogue field of record 3 is key3's text. key2 is absent, so record 2 gives an empty
  // string.
  EXPECT_EQ(store().GetRecordFieldText(3, name), FixedText("釣銭"));
  EXPECT_EQ(store().GetRecordFieldText(2, name), "");
  EXPECT_EQ(records().buffers, std::vector<std::string>{"untouched"});
  EXPECT_EQ(records().currentRecord, 1);

  session.tables.fieldDefs[key].keyFlag = 0;
  // With no field flagged as the key, there is no key text.
  EXPECT_EQ(store().GetRecordKeyText(3), "");
}

TEST_F(RecordStoreTest, TheBlankRecordIsNotSavedByItself) {
  SetItem({{"Rec", "01"}});
  WriteHeader("Rec", HeaderHex(1, 0, 10, {23}));
  WriteData("Rec", "");
  store().ReadFileHeaders();
  // InitBlankRecord sets the buffer to kBlankRecord.
  store().InitBlankRecord();
  EXPECT_EQ(records().buffers, std::vector<std::string>{std::string(kBlankRecord)});
  // SaveItemFiles succeeds yet writes nothing, so the empty file stays empty.
  EXPECT_TRUE(store().SaveItemFiles());
  EXPECT_EQ(ReadData("Rec"), "");
}

}  // namespace
}  // namespace vorlin
