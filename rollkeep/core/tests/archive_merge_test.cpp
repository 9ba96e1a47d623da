// The import into the monthly archive: months kept apart and in order, each
// record archived once, and an archive that is replaced whole or not at all.
#include <gtest/gtest.h>

#include <span>
#include <utility>

#include "data/model/journal_days.h"
#include "platform/testing/file_size_limit.h"
#include "rollkeep/core/file_control.h"
#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/core/tests/journal_fixture.h"

namespace rollkeep {
namespace {

using register_model::JournalEndLine;
using register_model::JournalEntry;
using testing::Entry;
using testing::Records;

class ArchiveMergeTest : public testing::JournalTest {
 protected:
  bool Import(std::string_view journal) {
    WriteJournal(journal);
    return files_.ImportJournal();
  }
};

TEST_F(ArchiveMergeTest, AnImportAcrossTwoMonthsUpdatesEachMonthsArchive) {
  const auto march10 = Entry(2007, 3, 10, 12, 0, 1);
  const auto march31 = Entry(2007, 3, 31, 23, 0, 2);
  const auto march20 = Entry(2007, 3, 20, 8, 30, 3, 4);
  const auto april2 = Entry(2007, 4, 2, 9, 0, 4);
  const auto april1 = Entry(2007, 4, 1, 0, 0, 5);
  WriteArchive("0703", Records({march10, march31}));

  ASSERT_TRUE(Import(Records({april2, march20, april1}) + JournalEndLine()));
  EXPECT_EQ(Archive("0703"), Records({march10, march20, march31}));
  EXPECT_EQ(Archive("0704"), Records({april1, april2}));
  EXPECT_EQ(ArchiveFolder(), (std::vector<std::string>{"0703.LNK", "0704.LNK"}));
}

TEST_F(ArchiveMergeTest, TheSameJournalImportedTwiceLeavesTheArchiveByteIdentical) {
  const std::vector<JournalEntry> days = register_model::JournalDays();
  const std::string journal = register_model::JournalFileHex(days);
  ASSERT_TRUE(Import(journal));
  const std::string march = Archive("2403");
  const std::string april = Archive("2404");
  ASSERT_NE(march.find(register_model::JournalRecordHex(days.front())), std::string::npos);
  EXPECT_EQ(march.size() + april.size(), journal.size() - JournalEndLine().size());

  ASSERT_TRUE(Import(journal));
  EXPECT_EQ(Archive("2403"), march);
  EXPECT_EQ(Archive("2404"), april);
}

TEST_F(ArchiveMergeTest, ARecordOfAnArchivedMomentWithAnotherHeaderGoesAfterTheArchivedOnes) {
  const auto archived = Entry(2024, 3, 30, 11, 47, 1);
  const auto later = Entry(2024, 3, 30, 12, 0, 2);
  const auto sameMoment = Entry(2024, 3, 30, 11, 47, 3);
  WriteArchive("2403", Records({archived, later}));
  ASSERT_TRUE(Import(Records({sameMoment})));
  EXPECT_EQ(Archive("2403"), Records({archived, sameMoment, later}));
}

// Records printed in the same minute may come in any order: each is met with
// every archived record of its moment, not only with the next one.
TEST_F(ArchiveMergeTest, NoRecordIsArchivedTwiceWhateverTheOrderWithinItsMinute) {
  const auto a = Entry(2024, 3, 30, 11, 47, 1);
  const auto b = Entry(2024, 3, 30, 11, 47, 2);
  const auto c = Entry(2024, 3, 30, 11, 47, 3);
  const auto d = Entry(2024, 3, 30, 11, 47, 4);
  WriteArchive("2403", Records({a, b, c}));
  ASSERT_TRUE(Import(Records({c, a, d, b, d})));
  EXPECT_EQ(Archive("2403"), Records({a, b, c, d}));
}

TEST_F(ArchiveMergeTest, RecordsWithoutTextAreNeitherArchivedNorExtracted) {
  const auto headerOnly = Entry(2024, 3, 30, 9, 0, 1, 0);
  const auto oneLine = Entry(2024, 3, 30, 9, 1, 2, 1);
  ASSERT_TRUE(Import(Records({headerOnly, oneLine})));
  EXPECT_EQ(Archive("2403"), Records({oneLine}));

  // An archive holding one anyway (written by hand) does not pass it on.
  WriteArchive("2403", Records({headerOnly, oneLine}));
  ASSERT_TRUE(files_.ExtractRange(std::chrono::sys_days(std::chrono::year(2024) / 3 / 30),
                                  std::chrono::sys_days(std::chrono::year(2024) / 3 / 30)));
  EXPECT_EQ(Temp("EJFILE.DAT"), Records({oneLine}));
  EXPECT_EQ(files_.totalLines(), 2);
}

TEST_F(ArchiveMergeTest, AJournalWithoutRecordsChangesNoArchive) {
  ASSERT_TRUE(Import(JournalEndLine()));
  EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{});
}

TEST_F(ArchiveMergeTest, AnArchiveThatCannotBeReadIsLeftAsItWas) {
  std::string broken = Records({Entry(2024, 3, 1, 9, 0, 1)});
  broken += Records({Entry(2024, 3, 31, 9, 0, 2)}).replace(44, 4, "0000");
  WriteArchive("2403", broken);
  EXPECT_FALSE(Import(Records({Entry(2024, 3, 15, 9, 0, 3)})));
  EXPECT_EQ(files_.failedFile(), folder_ / "DATA/Rollkeep/2403.LNK");
  EXPECT_EQ(Archive("2403"), broken);
  EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{"2403.LNK"});
}

// A record that cannot be read whole would end the archive early, and the
// merge would drop every record after it: the month's import is refused and
// its archive stays byte for byte as it was.
TEST_F(ArchiveMergeTest, AnArchiveWithARecordCutShortRefusesItsMonthAndStaysAsItWas) {
  std::vector<JournalEntry> tenDays;
  for (int day = 1; day <= 10; ++day)
    tenDays.push_back(Entry(2024, 3, day, 10, 0, day));
  const std::string firstFive = Records(std::span(tenDays).first(5));
  const std::string lastFive = Records(std::span(tenDays).last(5));
  // Its header claims 255 lines; one text line follows.
  const std::string claimsMore =
      register_model::JournalHeaderLine(Entry(2024, 3, 1, 9, 0, 99), 255) +
      register_model::JournalTextLine("99-1");
  const std::string lastCut = Records({Entry(2024, 3, 11, 10, 0, 11, 3)});
  const std::pair<std::string_view, std::string> cases[] = {
      {"first", claimsMore + firstFive + lastFive},
      {"in the middle", firstFive + claimsMore + lastFive},
      {"last, its lines cut", firstFive + lastFive + lastCut.substr(0, lastCut.size() - 48)},
      {"last, its header cut", firstFive + lastFive + lastCut.substr(0, 20)},
  };
  for (const auto& [where, archive] : cases) {
    WriteArchive("2403", archive);
    EXPECT_FALSE(Import(Records({Entry(2024, 3, 15, 9, 0, 50)}))) << where;
    EXPECT_EQ(files_.failedFile(), folder_ / "DATA/Rollkeep/2403.LNK") << where;
    EXPECT_EQ(Archive("2403"), archive) << where;
    EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{"2403.LNK"}) << where;
  }
}

// Earlier versions archived records whose lines are no journal text (a
// journal copied in text mode, NUL bytes of a failing card), each by its
// line count. Such an archive keeps its month open: new records are merged
// into it without a byte of it lost, the damaged record is shown and printed
// nowhere, and a whole copy of it, when one comes, takes its place.
TEST_F(ArchiveMergeTest, AnArchivedRecordWithLinesOfNoJournalTextStaysUntilAWholeCopyComes) {
  const auto before = Entry(2024, 3, 10, 9, 0, 1);
  const auto damaged = Entry(2024, 3, 15, 9, 0, 2, 3);
  const auto sameMoment = Entry(2024, 3, 15, 9, 0, 3);
  const auto after = Entry(2024, 3, 20, 9, 0, 4);
  const auto received = Entry(2024, 3, 12, 9, 0, 5);
  const std::string whole = Records({damaged});
  std::string shifted;  // the text-mode copy's lines, read 48 bytes at a time
  for (std::size_t at = kLineChars; at < whole.size(); at += kLineChars)
    shifted += "\r\n" + whole.substr(at, kLineChars);
  const std::pair<std::string_view, std::string> forms[] = {
      {"a line of NUL bytes",
       std::string(whole).replace(2 * kLineChars, kLineChars, std::string(kLineChars, '\0'))},
      {"lines after CR LF", whole.substr(0, kLineChars) + shifted.substr(0, 3 * kLineChars)},
  };
  for (const auto& [name, form] : forms) {
    const std::string archive = Records({before}) + form + Records({sameMoment, after});
    WriteArchive("2403", archive);
    ASSERT_TRUE(Import(Records({received}))) << name;
    EXPECT_EQ(Archive("2403"), Records({before, received}) + form + Records({sameMoment, after}))
        << name;

    ASSERT_TRUE(files_.ExtractRange(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1),
                                    std::chrono::sys_days(std::chrono::year(2024) / 3 / 31)))
        << name;
    EXPECT_EQ(Temp("EJFILE.DAT"), Records({before, received, sameMoment, after})) << name;
    EXPECT_EQ(files_.totalLines(), 4 * 3) << name;

    // The whole copy comes second among the records of its minute.
    ASSERT_TRUE(Import(Records({sameMoment, damaged}))) << name;
    const std::string healed = Records({before, received, damaged, sameMoment, after});
    EXPECT_EQ(Archive("2403"), healed) << name;
    ASSERT_TRUE(Import(Records({damaged}))) << name;
    EXPECT_EQ(Archive("2403"), healed) << name;
  }
}

// While a damaged record waits for a whole copy, the archive's records after
// it keep their order, also one out of date order (written by hand).
TEST_F(ArchiveMergeTest, RecordsAfterADamagedOneKeepTheirOrderWhileItWaits) {
  const auto damaged = Entry(2024, 3, 15, 9, 0, 1);
  const auto outOfOrder = Entry(2024, 3, 1, 9, 0, 2);
  const auto later = Entry(2024, 3, 20, 9, 0, 3);
  const auto sameMoment = Entry(2024, 3, 15, 9, 0, 4);
  const std::string form = Records({damaged}).replace(kLineChars, 2, "\r\n");
  WriteArchive("2403", form + Records({outOfOrder, later}));
  ASSERT_TRUE(Import(Records({sameMoment, damaged})));
  EXPECT_EQ(Archive("2403"), Records({damaged, outOfOrder, sameMoment, later}));
}

// Nothing an archive holds is dropped by a merge, not even records that no
// import writes (a header without text, an end record).
TEST_F(ArchiveMergeTest, RecordsWithoutTextInAnArchiveStayInIt) {
  const auto headerOnly = Entry(2024, 3, 30, 9, 0, 1, 0);
  const auto archived = Entry(2024, 3, 30, 10, 0, 2);
  const auto received = Entry(2024, 3, 30, 9, 30, 3);
  WriteArchive("2403", Records({headerOnly, archived}) + JournalEndLine());
  ASSERT_TRUE(Import(Records({received})));
  EXPECT_EQ(Archive("2403"), Records({headerOnly, received, archived}) + JournalEndLine());
}

// A disk that fills up while April is written: March, finished before, keeps
// its new archive; April's old archive stays whole and no temporary file is left.
TEST_F(ArchiveMergeTest, AFailedArchiveWriteLeavesTheOldArchiveWhole) {
  const auto march1 = Entry(2024, 3, 1, 9, 0, 1);
  const auto march2 = Entry(2024, 3, 2, 9, 0, 2);
  std::vector<JournalEntry> aprilDays;
  for (int day = 1; day <= 30; ++day)
    aprilDays.push_back(Entry(2024, 4, day, 10, 0, 10 + day, 5));
  const std::string oldApril = Records(aprilDays);
  WriteArchive("2403", Records({march1}));
  WriteArchive("2404", oldApril);
  const std::string journal = Records({march2, Entry(2024, 4, 15, 11, 0, 99)});
  WriteJournal(journal);

  bool imported = true;
  {
    const testing_support::ScopedFileSizeLimit limit(oldApril.size());
    imported = files_.ImportJournal();
  }
  EXPECT_FALSE(imported);
  EXPECT_EQ(files_.failedFile(), folder_ / "DATA/Rollkeep/2404.LNK");
  EXPECT_EQ(Archive("2403"), Records({march1, march2}));
  EXPECT_EQ(Archive("2404"), oldApril);
  EXPECT_EQ(ArchiveFolder(), (std::vector<std::string>{"2403.LNK", "2404.LNK"}));
}

}  // namespace
}  // namespace rollkeep
