// The archive step: the reading folder named from the register's clock, the
// overwrite question, and what the step leaves when it cannot finish.
#include "tallyview/core/archive_step.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "data/testing/sales_day_sets.h"
#include "platform/replacing_folder.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/permission_scopes.h"
#include "platform/testing/stuck_folder.h"
#include "tallyview/core/tests/sales_fixture.h"

namespace tallyview {
namespace {

namespace fs = std::filesystem;
using testing::SampleReading;
using testing::Stored;
using tool::Answer;
using tool::MessageButtons;
using tool::MessageIcon;

constexpr char kReading[] = "DATA/Sales-Report/2005/12/14/09_05";

const std::vector<std::string> kReadingFiles = {
    "ClerkX1.csv", "Dept.dat",     "Dept.fds",    "DeptX1.csv", "DeptX2.csv",
    "DeptX3.csv",  "HourlyX1.csv", "PluX1.csv",   "PluX2.csv",  "TransX1.csv",
    "TransX2.csv", "TransX3.csv",  "mopttbl.dat", "mtimtbl.dat"};

// Every entry below a folder: files with their content, folders as "/".
using Tree = testing_support::FolderTree;

class ArchiveStepTest : public testing::SalesTest {
 protected:
  tool::MessageBox OverwriteQuestion() const {
    return Box("上書きしますか？", "上書き", MessageIcon::kQuestion, MessageButtons::kYesNo);
  }

  Tree Contents(std::string_view folder) const {
    return testing_support::FolderContents(app_.path() / folder);
  }

  // The archive afresh: empty, or holding a reading of the sample's minute
  // (every file "old", and a file of the user's); the archive's entries.
  Tree StoredReadings(bool stored) const {
    fs::remove_all(app_.path() / "DATA/Sales-Report");
    fs::create_directories(app_.path() / "DATA/Sales-Report");
    if (stored) {
      for (const std::string& name : kReadingFiles)
        app_.WriteRaw(std::string(kReading) + "/" + name, "old");
      app_.WriteRaw(std::string(kReading) + "/note.txt", "mine");
    }
    return Contents("DATA/Sales-Report");
  }

  // The sample with so many PLUs that the PLU report outgrows every file
  // that the step copies.
  static std::vector<register_data::DataSet> ReadingWithManyPlus() {
    std::vector<register_data::RecordText> plus;
    for (int code = 1; code <= 200; ++code) {
      plus.push_back(register_data::MakeRecord(
          "Plu", {{"code", code}, {"name", std::string("PLU")}, {"department", 1}}));
    }
    std::vector<register_data::DataSet> sets = SampleReading();
    for (register_data::DataSet& set : sets) {
      if (set.layout->name == "Plu")
        set = register_data::MakeDataSet("Plu", plus);
    }
    return sets;
  }
};

TEST_F(ArchiveStepTest, StoresTheReadingInAFolderNamedFromTheRegistersClock) {
  Fetched(SampleReading());
  EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kStored);
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(Files(kReading), kReadingFiles);
  EXPECT_EQ(Read(std::string(kReading) + "/mtimtbl.dat"), Read("TEMP/mtimtbl.dat"));
  EXPECT_EQ(Read(std::string(kReading) + "/Dept.fds"), Read("TEMP/Dept.fds"));
  EXPECT_EQ(Read(std::string(kReading) + "/HourlyX1.csv"),
            Stored("09:00,12,30,45.60\n00:00,0,0,0.00\n"));

  const SalesState& state = session_.state;
  EXPECT_EQ(state.readingPath, Path(kReading));
  EXPECT_EQ(state.readingDateText, Stored("2005年12月14日(水)"));
  EXPECT_EQ(state.readingTimeText, Stored("9時5分"));
  EXPECT_EQ(state.numbers, (SalesNumbers{false, 2}));
  EXPECT_EQ(state.deptNames.size(), 2u);
}

TEST_F(ArchiveStepTest, AsksBeforeItOverwritesAStoredReading) {
  Fetched(SampleReading());
  ASSERT_EQ(ArchiveReading(session_), ArchiveOutcome::kStored);
  app_.WriteRaw(std::string(kReading) + "/note.txt", "mine");
  app_.WriteRaw(std::string(kReading) + "/HourlyX1.csv", "edited");

  ui_.QueueAnswer(Answer::kNo);
  EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kDeclined);
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{OverwriteQuestion()});
  EXPECT_EQ(Read(std::string(kReading) + "/HourlyX1.csv"), "edited") << "nothing changed";

  ui_.QueueAnswer(Answer::kYes);
  EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kStored);
  EXPECT_EQ(Read(std::string(kReading) + "/HourlyX1.csv"),
            Stored("09:00,12,30,45.60\n00:00,0,0,0.00\n"));
  EXPECT_EQ(Read(std::string(kReading) + "/note.txt"), "mine") << "other files stay";
  EXPECT_TRUE(ui_.scriptUsedUp());
}

TEST_F(ArchiveStepTest, MakesNothingWithoutTheClockOrTheOptionsOfTheReading) {
  for (const char* missing : {"mtimtbl.dat", "mopttbl.dat"}) {
    SCOPED_TRACE(missing);
    Fetched(SampleReading());
    session_.state.numbers = SalesNumbers{true, 3};  // an earlier reading's
    fs::remove(app_.path() / "TEMP" / missing);
    EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kFailed);
    EXPECT_TRUE(Files("DATA/Sales-Report").empty());
    EXPECT_EQ(session_.state.numbers, (SalesNumbers{true, 3}));
  }
  Fetched(SampleReading());
  app_.WriteRaw("TEMP/mopttbl.dat", "");
  EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kFailed) << "an empty option record";
  EXPECT_TRUE(ui_.calls().empty());
}

// A reading without its department layout would be no whole reading: the
// step fails, and the stored reading stays as it was (none on a first fetch).
TEST_F(ArchiveStepTest, AMissingCopyFailsTheStepAndStoresNothing) {
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "overwrite" : "first fetch");
    const Tree before = StoredReadings(stored);
    Fetched(SampleReading());
    fs::remove(app_.path() / "TEMP/Dept.fds");
    ui_.QueueAnswer(Answer::kYes);
    EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kFailed);
    EXPECT_EQ(Contents("DATA/Sales-Report"), before);
  }
}

// A full disk as the writes meet it: a file beyond the room cannot be
// written. The step fails and the stored reading stays exactly as it was:
// none, and no folder made for it, on a first fetch.
TEST_F(ArchiveStepTest, AReportThatCannotBeWrittenFailsTheStepAndKeepsTheStoredReading) {
  constexpr rlim_t kRoom = 4096;
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "overwrite" : "first fetch");
    const Tree before = StoredReadings(stored);
    Fetched(ReadingWithManyPlus());
    for (const char* copied : {"mtimtbl.dat", "mopttbl.dat", "Dept.dat", "Dept.fds"})
      ASSERT_LT(fs::file_size(app_.path() / "TEMP" / copied), kRoom) << "only a report outgrows it";
    ui_.QueueAnswer(Answer::kYes);
    {
      const testing_support::ScopedFileSizeLimit limit(kRoom);
      EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kFailed);
    }
    EXPECT_EQ(Contents("DATA/Sales-Report"), before);
  }
  ui_.QueueAnswer(Answer::kYes);
  ASSERT_EQ(ArchiveReading(session_), ArchiveOutcome::kStored) << "with room";
  EXPECT_GT(fs::file_size(app_.path() / kReading / "PluX1.csv"), kRoom);
}

// A data set that is missing leaves its converter's reports out of the new
// reading, also those of the reading it replaces; the step succeeds.
TEST_F(ArchiveStepTest, AMissingDataSetLeavesItsReportsOutOfTheNewReading) {
  StoredReadings(true);
  Fetched(SampleReading());
  fs::remove(app_.path() / "TEMP/Hourly.dat");
  ui_.QueueAnswer(Answer::kYes);
  EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kStored);
  EXPECT_FALSE(Exists(std::string(kReading) + "/HourlyX1.csv"));
  EXPECT_EQ(Read(std::string(kReading) + "/note.txt"), "mine");
  EXPECT_EQ(Read(std::string(kReading) + "/mtimtbl.dat"), Read("TEMP/mtimtbl.dat"));
  EXPECT_NE(Read(std::string(kReading) + "/TransX1.csv"), "old");
}

TEST_F(ArchiveStepTest, FailsWhereTheArchiveCannotTakeAFolder) {
  Fetched(SampleReading());
  app_.WriteRaw("DATA/Sales-Report/2005", "a file, not a folder");
  EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kFailed);
  EXPECT_TRUE(ui_.calls().empty());
}

// A folder of the reading's path whose entries cannot be flushed to the
// device (here one that cannot be opened for reading): a reading stored
// below it might not outlive a power cut, so the step fails and leaves no
// reading and no folder made for it.
TEST_F(ArchiveStepTest, FailsWhereAFolderOfTheReadingCannotBeFlushed) {
  for (const char* folder : {"DATA/Sales-Report", "DATA/Sales-Report/2005",
                             "DATA/Sales-Report/2005/12", "DATA/Sales-Report/2005/12/14"}) {
    SCOPED_TRACE(folder);
    StoredReadings(false);
    fs::create_directories(app_.path() / folder);
    const Tree before = Contents("DATA/Sales-Report");
    Fetched(SampleReading());
    {
      const testing_support::ScopedUnreadableFolder unreadable(app_.path() / folder);
      if (!unreadable.unreadable())
        GTEST_SKIP() << "the folder stays readable here";
      EXPECT_EQ(ArchiveReading(session_), ArchiveOutcome::kFailed);
    }
    EXPECT_EQ(Contents("DATA/Sales-Report"), before);
    EXPECT_TRUE(ui_.calls().empty());
  }
}

// Two faults in one store, in each order they can come in (platform's
// ReplacingFolder::left): the day folder's flush fails after the new reading
// is in place, or the second rename of its swap fails, and putting the
// stored reading back fails too. The new reading whole in its place is
// stored; where neither is whole in its place the store failed, and the next
// listing of the day finishes it. One fault alone keeps the stored reading.
TEST_F(ArchiveStepTest, AStoreWhoseUndoFailsIsToldByWhatTheReadingFolderHolds) {
  using testing_support::StuckEntries;
  const std::string newHourly = Stored("09:00,12,30,45.60\n00:00,0,0,0.00\n");
  const struct {
    const char* what;
    bool twoRenames;  // as on a file system that cannot exchange two folders
    const char* step;
    StuckEntries stuck;
    ArchiveOutcome outcome;
    bool newInPlace;       // the new reading whole in its place right after
    bool newAfterListing;  // and after the next listing of the day
  } cases[] = {
      {"the flush fails alone", false, "swapped", StuckEntries::kNotFlushed,
       ArchiveOutcome::kFailed, false, false},
      {"the flush fails, so does the exchange back", false, "swapped",
       StuckEntries::kNeitherFlushedNorRenamed, ArchiveOutcome::kStored, true, true},
      {"the flush fails, so does taking the new reading out", true, "new in place",
       StuckEntries::kNeitherFlushedNorRenamed, ArchiveOutcome::kStored, true, true},
      {"the second rename fails, so does putting the stored one back", true, "old set aside",
       StuckEntries::kNeitherFlushedNorRenamed, ArchiveOutcome::kFailed, false, true},
  };
  const fs::path day = (app_.path() / kReading).parent_path();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoredReadings(true);
    Fetched(SampleReading());
    ui_.QueueAnswer(Answer::kYes);
    ArchiveOutcome outcome = ArchiveOutcome::kDeclined;
    const testing_support::StuckRun run = testing_support::RunWithFolderStuck(
        day, c.step, c.stuck, c.twoRenames, [&] { outcome = ArchiveReading(session_); });
    if (run != testing_support::StuckRun::kStuck)
      GTEST_SKIP() << testing_support::WhyNotStuck(run);
    EXPECT_EQ(outcome, c.outcome);
    const std::string hourly = std::string(kReading) + "/HourlyX1.csv";
    if (c.newInPlace) {
      EXPECT_EQ(Read(hourly), newHourly);
    }
    platform::RecoverInterruptedReplacements(day);
    EXPECT_EQ(Read(hourly), c.newAfterListing ? newHourly : "old");
    EXPECT_EQ(Read(std::string(kReading) + "/note.txt"), "mine");
    EXPECT_EQ(testing_support::EntryNames(day), std::vector<std::string>{"09_05"});
  }
}

TEST_F(ArchiveStepTest, ReadingsOfAnotherDayGoToFoldersOfTheirOwn) {
  Fetched(SampleReading());
  ASSERT_EQ(ArchiveReading(session_), ArchiveOutcome::kStored);
  const auto clock = register_data::MakeRecord(
      "mtimtbl", {{"year", 6}, {"month", 1}, {"day", 2}, {"hour", 23}, {"minute", 59}});
  register_data::MakeDataSet("mtimtbl", {&clock, 1}).WriteHex(app_.path() / "TEMP");
  ASSERT_EQ(ArchiveReading(session_), ArchiveOutcome::kStored);
  EXPECT_EQ(Files("DATA/Sales-Report"), (std::vector<std::string>{"2005", "2006"}));
  EXPECT_EQ(Files("DATA/Sales-Report/2006/01/02/23_59").size(), kReadingFiles.size());
  EXPECT_EQ(session_.state.readingTimeText, Stored("23時59分"));
}

// A clock that names no real date and time would make a folder no window can
// show ("2000/99/13/25_61"): the step fails and makes nothing.
TEST_F(ArchiveStepTest, AClockThatNamesNoRealMomentMakesNothing) {
  const struct {
    const char* clock;  // year, month, day, weekday, hour, minute
    bool real;
  } cases[] = {
      {"FF9913322561", false}, {"051314030905", false},  // month 13
      {"050012030905", false},                           // month 0
      {"051200030905", false},                           // day 0
      {"050230030905", false},                           // 30 February
      {"230229030905", false},                           // 29 February of a common year
      {"051214032405", false},                           // hour 24
      {"051214030960", false},                           // minute 60
      {"0A1214030905", false},                           // not decimal
      {"05121403090", false},                            // short
      {"240229040000", true},                            // a leap day, midnight
      {"991231FF2359", true},                            // the weekday is not read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    fs::remove_all(app_.path() / "DATA/Sales-Report");
    fs::create_directories(app_.path() / "DATA/Sales-Report");
    Fetched(SampleReading());
    app_.WriteRaw("TEMP/mtimtbl.dat", std::string(c.clock) + "\r\n");
    EXPECT_EQ(ArchiveReading(session_), c.real ? ArchiveOutcome::kStored : ArchiveOutcome::kFailed);
    EXPECT_EQ(Files("DATA/Sales-Report").empty(), !c.real);
  }
  EXPECT_TRUE(ui_.calls().empty());
}

}  // namespace
}  // namespace tallyview
