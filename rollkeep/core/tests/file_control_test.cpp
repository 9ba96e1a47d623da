// The journal file: loading up to the end record, the sort by date and time,
// the extraction of whole days across months and years, the pages and the
// line limit, the archive names and the fixed layout header.
#include "rollkeep/core/file_control.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/cp932.h"
#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/core/tests/journal_fixture.h"

namespace rollkeep {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;
using register_model::JournalEndLine;
using register_model::JournalHeaderLine;
using testing::Entry;
using testing::Records;

class LoadTest : public testing::JournalTest {};

// Records without text (a header alone) are read but never written: neither
// into the sorted work file nor into the archive.
TEST_F(LoadTest, StopsAtTheEndRecordAndLeavesOutRecordsWithoutText) {
  const auto a = Entry(2024, 3, 30, 9, 12, 1);
  const auto headerOnly = Entry(2024, 3, 30, 9, 13, 2, 0);
  const auto b = Entry(2024, 3, 30, 9, 14, 3, 1);
  WriteJournal(Records({a, headerOnly, b}) + JournalEndLine() +
               Records({Entry(2024, 3, 31, 1, 0, 4), Entry(2024, 4, 1, 1, 0, 5)}));

  ASSERT_TRUE(files_.ImportJournal());
  EXPECT_EQ(Temp("$EJFILE.DAT"), Records({a, b}));
  EXPECT_EQ(Archive("2403"), Records({a, b}));
  EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{"2403.LNK"});
  EXPECT_FALSE(files_.damage());
}

TEST_F(LoadTest, AJournalBeginningWithTheEndRecordHoldsNoRecord) {
  WriteJournal(JournalEndLine() + Records({Entry(2024, 3, 30, 9, 12, 1)}));
  ASSERT_TRUE(files_.ImportJournal());
  EXPECT_EQ(Temp("$EJFILE.DAT"), "");
  EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{});
}

TEST_F(LoadTest, ARecordCutShortByTheEndOfTheFileIsNotUsedAndTold) {
  const std::string whole = Records({Entry(2024, 3, 30, 9, 12, 1)});
  const std::string cut = Records({Entry(2024, 3, 30, 9, 13, 2, 3)});
  for (const std::size_t keep : {std::size_t{10}, cut.size() - 10}) {
    WriteJournal(whole + cut.substr(0, keep));
    ASSERT_TRUE(files_.ImportJournal()) << keep;
    EXPECT_EQ(Archive("2403"), whole) << keep;
    ASSERT_TRUE(files_.damage()) << keep;
    EXPECT_EQ(files_.damage()->lastGoodDate, sys_days(2024y / March / 30)) << keep;
    EXPECT_EQ(files_.damage()->lastGoodMinutes, 9 * 60 + 12) << keep;
  }
}

TEST_F(LoadTest, FailsForAMissingJournal) {
  EXPECT_FALSE(files_.ImportJournal());
  EXPECT_EQ(files_.failedFile(), files_.JournalPath());
  EXPECT_FALSE(files_.damage());
}

// The register keeps a damaged record until its journal is cleared: the
// records before it are archived, so that no fetch loses them, and where the
// damage began is told.
TEST_F(LoadTest, AJournalDamagedFromOneRecordOnKeepsTheRecordsBeforeIt) {
  const auto a = Entry(2024, 3, 29, 18, 5, 1);
  const auto b = Entry(2024, 3, 30, 9, 0, 2);
  const auto after = Entry(2024, 3, 30, 9, 12, 3);
  for (std::string_view count : {"0000", "ZZ00", "03G0"}) {
    std::string damaged = Records({after});
    damaged.replace(44, 4, count);
    WriteJournal(Records({a, b}) + damaged + Records({Entry(2024, 3, 31, 9, 0, 4)}) +
                 JournalEndLine());
    ASSERT_TRUE(files_.ImportJournal()) << count;
    EXPECT_EQ(Archive("2403"), Records({a, b})) << count;
    ASSERT_TRUE(files_.damage()) << count;
    EXPECT_EQ(files_.damage()->lastGoodDate, sys_days(2024y / March / 30)) << count;
    EXPECT_EQ(files_.damage()->lastGoodMinutes, 9 * 60) << count;
  }

  // Damaged from the first record on: nothing to archive, and no record before it.
  WriteJournal(Records({after}).replace(44, 4, "0000"));
  ASSERT_TRUE(files_.ImportJournal());
  ASSERT_TRUE(files_.damage());
  EXPECT_FALSE(files_.damage()->lastGoodDate);

  WriteJournal(Records({a}) + JournalEndLine());
  ASSERT_TRUE(files_.ImportJournal());
  EXPECT_FALSE(files_.damage());
}

// Every line of the journal is 24 bytes as 48 upper-case hexadecimal
// characters. A copy made in text mode puts a line end after each line, and
// a failing card reads back NUL bytes: a record with such a line is damage.
// Nothing of it is archived (a whole copy of it could never take its place
// afterwards), and the damage is told after the record before it.
TEST_F(LoadTest, ARecordWithALineOfNoJournalTextIsDamage) {
  const auto a = Entry(2024, 3, 29, 18, 5, 1);
  const auto b = Entry(2024, 3, 30, 9, 0, 2);
  const auto hit = Entry(2024, 3, 30, 9, 12, 3, 3);
  const auto later = Entry(2024, 3, 31, 9, 0, 4);
  const auto withLineEnds = [](std::string_view hex, std::string_view end) {
    std::string text;
    for (std::size_t at = 0; at < hex.size(); at += kLineChars)
      text.append(hex.substr(at, kLineChars)).append(end);
    return text;
  };
  // hit with its second text line replaced by line.
  const auto hitWith = [&hit](std::string_view line) {
    return Records({hit}).replace(2 * kLineChars, kLineChars, line);
  };
  struct Case {
    std::string_view name;
    std::string journal;
    std::string archived;  // 2403.LNK; empty: none
    std::optional<sys_days> lastGood;
    int lastGoodMinutes = 0;
  };
  const std::string end = JournalEndLine();
  const Case cases[] = {
      {"a line of NUL bytes",
       Records({a, b}) + hitWith(std::string(kLineChars, '\0')) + Records({later}) + end,
       Records({a, b}), sys_days(2024y / March / 30), 9 * 60},
      {"a line in lower case",
       Records({a, b}) + hitWith(std::string(46, '2') + "0a") + Records({later}) + end,
       Records({a, b}), sys_days(2024y / March / 30), 9 * 60},
      {"a line with a blank",
       Records({a, b}) + hitWith(std::string(47, '2') + " ") + Records({later}) + end,
       Records({a, b}), sys_days(2024y / March / 30), 9 * 60},
      {"CR LF from the third record on",
       Records({a, b}) + withLineEnds(Records({hit, later}) + end, "\r\n"), Records({a, b}),
       sys_days(2024y / March / 30), 9 * 60},
      {"CR LF after every line", withLineEnds(Records({a, b, hit}) + end, "\r\n"), "",
       std::nullopt},
      {"LF after every line", withLineEnds(Records({a, b, hit}) + end, "\n"), "", std::nullopt},
      {"CR after every line", withLineEnds(Records({a, b, hit}) + end, "\r"), "", std::nullopt},
  };
  for (const Case& c : cases) {
    for (const auto& entry : fs::directory_iterator(folder_ / "DATA/Rollkeep"))
      fs::remove(entry.path());
    WriteJournal(c.journal);
    ASSERT_TRUE(files_.ImportJournal()) << c.name;
    if (c.archived.empty()) {
      EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{}) << c.name;
    } else {
      EXPECT_EQ(Archive("2403"), c.archived) << c.name;
    }
    ASSERT_TRUE(files_.damage()) << c.name;
    EXPECT_EQ(files_.damage()->lastGoodDate, c.lastGood) << c.name;
    if (c.lastGood) {
      EXPECT_EQ(files_.damage()->lastGoodMinutes, c.lastGoodMinutes) << c.name;
    }
  }
}

// A date that no calendar has would roll over into another month's archive
// (year 99 month 13 into "10001.LNK", 00/00/00 into "0-111.LNK"): such a
// record is damage, kept nowhere; the records around it are archived.
TEST_F(LoadTest, ARecordWhoseDateIsNoDayOf2000To2099IsSkippedAsDamage) {
  const auto before = Entry(2024, 3, 10, 9, 0, 1);
  const auto after = Entry(2024, 3, 20, 9, 0, 2);
  struct Case {
    std::string_view date;  // characters 3-8 of the header
    std::string_view order;
    bool valid;
  };
  const Case cases[] = {
      {"991301", "02", false}, {"000000", "02", false}, {"240230", "02", false},
      {"230229", "02", false}, {"240100", "02", false}, {"240132", "02", false},
      {"133124", "00", false}, {"311324", "01", false}, {"24A115", "02", false},
      {"240229", "02", true},  {"000101", "02", true},  {"991231", "02", true},
      {"123199", "00", true},  {"311299", "01", true},  {"A10315", "02", true},
  };
  for (const Case& c : cases) {
    for (const auto& entry : fs::directory_iterator(folder_ / "DATA/Rollkeep"))
      fs::remove(entry.path());
    std::string odd = Records({Entry(2024, 3, 15, 9, 0, 3)});
    odd.replace(2, 6, c.date).replace(28, 2, c.order);
    WriteJournal(Records({before}) + odd + Records({after}) + JournalEndLine());
    ASSERT_TRUE(files_.ImportJournal()) << c.date;
    if (c.valid) {
      EXPECT_FALSE(files_.damage()) << c.date;
      EXPECT_EQ(ArchiveFolder().size(), 2u) << c.date;  // its own month's and March 2024's
      continue;
    }
    EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{"2403.LNK"}) << c.date;
    EXPECT_EQ(Archive("2403"), Records({before, after})) << c.date;
    ASSERT_TRUE(files_.damage()) << c.date;
    EXPECT_EQ(files_.damage()->lastGoodDate, sys_days(2024y / March / 10)) << c.date;
  }
}

TEST_F(LoadTest, SortsByDateThenTimeKeepingTheReceivedOrderOfEqualMoments) {
  const auto first = Entry(2024, 4, 1, 10, 0, 1);
  const auto lastOfMarch = Entry(2024, 3, 31, 23, 59, 2);
  const auto second = Entry(2024, 4, 1, 10, 0, 3);
  const auto earlier = Entry(2024, 4, 1, 9, 59, 4);
  const auto third = Entry(2024, 4, 1, 10, 0, 5);
  WriteJournal(Records({first, lastOfMarch, second, earlier, third}));
  ASSERT_TRUE(files_.ImportJournal());
  EXPECT_EQ(Temp("$EJFILE.DAT"), Records({lastOfMarch, earlier, first, second, third}));
  EXPECT_EQ(Archive("2404"), Records({earlier, first, second, third}));
}

class ExtractTest : public testing::JournalTest {};

TEST_F(ExtractTest, CutsWholeDaysAcrossTheYearsEnd) {
  const auto dec29 = Entry(2007, 12, 29, 23, 59, 1);
  const auto dec30 = Entry(2007, 12, 30, 0, 0, 2, 3);
  const auto dec31 = Entry(2007, 12, 31, 12, 0, 3);
  const auto jan1 = Entry(2008, 1, 1, 8, 0, 4);
  const auto jan2 = Entry(2008, 1, 2, 23, 59, 5, 1);
  const auto jan3 = Entry(2008, 1, 3, 0, 0, 6);
  WriteArchive("0712", Records({dec29, dec30, dec31}));
  WriteArchive("0801", Records({jan1, jan2, jan3}));

  ASSERT_TRUE(files_.ExtractRange(2007y / December / 30, 2008y / January / 2));
  EXPECT_EQ(Temp("EJFILE.DAT"), Records({dec30, dec31, jan1, jan2}));
  EXPECT_EQ(files_.totalLines(), 4 + 3 + 3 + 2);

  ASSERT_TRUE(files_.ExtractRange(2008y / January / 1, 2008y / January / 1));
  EXPECT_EQ(Temp("EJFILE.DAT"), Records({jan1}));
  EXPECT_EQ(files_.totalLines(), 3);
}

TEST_F(ExtractTest, ARangeWithoutArchiveGivesAnEmptyFile) {
  folder_.Write("TEMP/EJFILE.DAT", "an older range");
  ASSERT_TRUE(files_.ExtractRange(2024y / May / 1, 2024y / June / 30));
  EXPECT_EQ(Temp("EJFILE.DAT"), "");
  EXPECT_EQ(files_.totalLines(), 0);
  ASSERT_TRUE(files_.BuildPages());
  EXPECT_EQ(files_.pages(), std::vector<std::string>{""});
}

TEST_F(ExtractTest, AnArchiveThatCannotBeReadFailsTheExtraction) {
  std::string header = JournalHeaderLine(Entry(2024, 3, 30, 9, 12, 1), 2);
  header.replace(44, 2, "XY");
  WriteArchive("2403", Records({Entry(2024, 3, 1, 9, 0, 9)}) + header);
  EXPECT_FALSE(files_.ExtractRange(2024y / March / 1, 2024y / March / 31));
  EXPECT_EQ(files_.failedFile(), folder_ / "DATA/Rollkeep/2403.LNK");
}

TEST_F(ExtractTest, TheLineLimitAllows35000LinesAndRefuses35001) {
  WriteArchive("2403",
               Records({Entry(2024, 3, 1, 9, 0, 1, 34999), Entry(2024, 3, 2, 9, 0, 2, 35000)}));
  ASSERT_TRUE(files_.ExtractRange(2024y / March / 1, 2024y / March / 1));
  EXPECT_EQ(files_.totalLines(), 35000);
  EXPECT_TRUE(files_.WithinLineLimit());
  ASSERT_TRUE(files_.ExtractRange(2024y / March / 2, 2024y / March / 2));
  EXPECT_EQ(files_.totalLines(), 35001);
  EXPECT_FALSE(files_.WithinLineLimit());
}

class PagesTest : public testing::JournalTest {
 protected:
  // A display line: the text in code page 932, blank to 24 bytes, CR LF.
  static std::string Shown(std::string_view utf8) {
    std::string text = *platform::Utf8ToCp932(utf8);
    return text + std::string(24 - text.size(), ' ') + "\r\n";
  }
  // The display lines of a page.
  static std::size_t LineCount(const std::string& page) {
    std::size_t lines = 0;
    for (std::size_t at = page.find("\r\n"); at != std::string::npos;
         at = page.find("\r\n", at + 2))
      ++lines;
    return lines;
  }
};

TEST_F(PagesTest, ShowTheTextLinesAsPcTextWithoutTheHeaders) {
  auto receipt = Entry(2024, 3, 30, 9, 12, 1, 0);
  receipt.lines = {*platform::Utf8ToCp932("みどり商店"), *platform::Utf8ToCp932("合計 ￥335")};
  WriteJournal(Records({receipt, Entry(2024, 3, 30, 9, 13, 2, 2)}));
  ASSERT_TRUE(files_.BuildPages());
  const std::string expected =
      Shown("みどり商店") + Shown("合計 ￥335") + Shown("2-1") + Shown("2-2");
  EXPECT_EQ(files_.pages(), std::vector<std::string>{expected});
}

TEST_F(PagesTest, HoldAThousandLinesEach) {
  WriteJournal(Records({Entry(2024, 3, 30, 9, 12, 1, 600), Entry(2024, 3, 30, 9, 13, 2, 400)}));
  ASSERT_TRUE(files_.BuildPages());
  ASSERT_EQ(files_.pages().size(), 1u);
  EXPECT_EQ(LineCount(files_.pages()[0]), 1000u);

  WriteJournal(Records({Entry(2024, 3, 30, 9, 12, 1, 600), Entry(2024, 3, 30, 9, 13, 2, 401)}));
  ASSERT_TRUE(files_.BuildPages());
  ASSERT_EQ(files_.pages().size(), 2u);
  EXPECT_EQ(LineCount(files_.pages()[0]), 1000u);
  EXPECT_EQ(files_.pages()[1], Shown("2-401"));
}

TEST(ArchiveName, IsTheTwoDigitYearAndMonth) {
  EXPECT_EQ(ArchiveName(2000, 1), "0001");
  EXPECT_EQ(ArchiveName(2007, 3), "0703");
  EXPECT_EQ(ArchiveName(2010, 12), "1012");
  EXPECT_EQ(ArchiveName(2099, 12), "9912");
}

TEST(WriteDescriptor, ReplacesTheFileWithTheFixedHeader) {
  const testing_support::TempDir folder;
  const auto path =
      folder.Write("EJFILE.FDS", "0100006400000001010A0E0102030405060708090A0B0C0D0E0F");
  platform::FileFailure failure;
  ASSERT_TRUE(WriteDescriptor(path, failure));
  EXPECT_EQ(folder.Read("EJFILE.FDS"), "A000FFFF000000010100180000000000000000000000000000");
  EXPECT_FALSE(WriteDescriptor(folder / "missing/EJFILE.FDS", failure));
  EXPECT_EQ(failure.path, folder / "missing/EJFILE.FDS");
  EXPECT_EQ(failure.error, std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace rollkeep
