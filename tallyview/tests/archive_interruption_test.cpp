// The sales tool stopped in the middle of storing a reading: killed at every
// step of an overwrite and of a first fetch, or ended by the desktop's
// SIGTERM at moments of an overwrite (held there past the termination's
// grace, or going on). The next start meets the stored reading wholly old or
// wholly new, never a mixture, and the next fetch stores it as ever.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "data/testing/sales_day_sets.h"
#include "data/testing/staged_installation.h"
#include "platform/process.h"
#include "platform/replacement_work.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "platform/testing/wait_for_exit.h"
#include "tallyview/core/reading_tree.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/program_run.h"

namespace tallyview {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

constexpr char kArchive[] = "DATA/Sales-Report";
constexpr char kDay[] = "DATA/Sales-Report/2024/03/15";
constexpr char kMarker[] = "stopped.txt";

// Every entry below a folder: files with their content, folders as "/".
using Tree = testing_support::FolderTree;
using testing_support::FolderContents;

class ArchiveInterruption : public ::testing::Test {
 protected:
  struct Run {
    bool held = false;        // the program reached the step and was held there
    std::optional<int> exit;  // its exit code; none when a signal ended it
  };

  static void SetUpTestSuite() {
    fetched_ = new TempDir;
    // Two readings of the same minute that differ in every report.
    register_data::WriteHexSets(register_data::SalesDataSets(register_data::InitialSalesDay()),
                                fetched_->MakeFolder("old"));
    register_data::WriteHexSets(
        register_data::SalesDataSets(register_data::InitialSalesDay({300, 20})),
        fetched_->MakeFolder("new"));
  }
  static void TearDownTestSuite() {
    delete fetched_;
    fetched_ = nullptr;
  }

  ArchiveInterruption() {
    register_data::CopyFromSuite(
        {"INI-data", kArchive, "Communicator/_CNVFILTB.INI", "Communicator/_CNVRAMTB.INI"},
        app_.path());
  }

  // The program storing the reading of fetched ("old" or "new"), held at the
  // step stop ("0": none) and then sent signal (0: none).
  Run Store(std::string_view fetched, const std::string& stop = "0", int signal = 0,
            bool goOn = false) const {
    fs::remove(app_.path() / kMarker);
    std::vector<std::string> arguments = {(fetched_->path() / fetched).string(), stop,
                                          (app_.path() / kMarker).string()};
    if (goOn)
      arguments.push_back("go-on");
    auto process = platform::ChildProcess::Start(ARCHIVE_RUN_PROGRAM, arguments);
    if (!process) {
      ADD_FAILURE() << "the program did not start";
      return {};
    }
    Run run;
    run.held = stop != "0" && tool::testing::WaitForFile(app_, kMarker, *process);
    if (run.held && signal != 0)
      ::kill(process->id(), signal);
    run.exit = testing_support::WaitForExit(*process, std::chrono::seconds(20));
    return run;
  }

  // The archive as the next start meets it: the day's readings listed as the
  // reading chooser lists them, then every entry of the archive.
  Tree NextStart() const {
    const std::vector<ReadingEntry> times =
        ListReadingLevel(app_.path() / kDay, ReadingLevel::kTime);
    for (const ReadingEntry& time : times)
      EXPECT_EQ(time.name, "21_30");
    const Tree archive = FolderContents(app_.path() / kArchive);
    for (const auto& [name, content] : archive)
      EXPECT_FALSE(platform::IsReplacementWorkName(fs::path(name).filename().string()))
          << "a leftover: " << name;
    return archive;
  }

  void ResetTo(const Tree& archive) const {
    fs::remove_all(app_.path() / kArchive);
    fs::create_directories(app_.path() / kArchive);
    testing_support::WriteFolderContents(app_.path() / kArchive, archive);
  }

  // The archive with the old reading stored, then with the new one over it.
  void StoreBoth() {
    none_ = FolderContents(app_.path() / kArchive);
    ASSERT_EQ(Store("old").exit, 0);
    old_ = FolderContents(app_.path() / kArchive);
    ASSERT_EQ(Store("new").exit, 0);
    new_ = FolderContents(app_.path() / kArchive);
    ASSERT_TRUE(old_.contains("2024/03/15/21_30/PluX1.csv"));
    ASSERT_NE(old_.at("2024/03/15/21_30/PluX1.csv"), new_.at("2024/03/15/21_30/PluX1.csv"));
    ASSERT_NE(old_.at("2024/03/15/21_30/DeptX1.csv"), new_.at("2024/03/15/21_30/DeptX1.csv"));
  }

  static TempDir* fetched_;
  ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  ScopedEnv noKeyOverride_{"QRM910_SCRAMBLE_KEY", std::nullopt};
  tool::testing::ProgramFolder app_{tool::kTallyviewProfile};
  ScopedEnv appDir_{"QRM910_APPDIR", app_.path().string()};
  Tree none_, old_, new_;
};

TempDir* ArchiveInterruption::fetched_ = nullptr;

TEST_F(ArchiveInterruption, KilledAtEveryStepOfAnOverwriteTheStoredReadingIsOldOrNewWhole) {
  StoreBoth();
  bool sawOld = false;
  bool sawNew = false;
  for (int step = 1; step < 200; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    ResetTo(old_);
    const Run run = Store("new", std::to_string(step), SIGKILL);
    if (!run.held) {
      EXPECT_EQ(run.exit, 0) << "the last step was passed: the reading is stored";
      EXPECT_EQ(NextStart(), new_);
      break;
    }
    EXPECT_NE(run.exit, 0) << "killed";
    const Tree found = NextStart();
    EXPECT_TRUE(found == old_ || found == new_) << "a mixed reading";
    EXPECT_FALSE(sawNew && found == old_) << "the new reading was taken back";
    sawOld = sawOld || found == old_;
    sawNew = sawNew || found == new_;
  }
  EXPECT_TRUE(sawOld && sawNew);
}

TEST_F(ArchiveInterruption, KilledAtEveryStepOfAFirstFetchThereIsNoReadingOrTheNewWhole) {
  StoreBoth();
  // The new reading stored first, with the day's folders made before it.
  Tree days = none_;
  for (const char* folder : {"2024", "2024/03", "2024/03/15"})
    days[folder] = "/";
  Tree fresh = new_;
  for (int step = 1; step < 200; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    ResetTo(none_);
    const Run run = Store("new", std::to_string(step), SIGKILL);
    const Tree found = NextStart();
    if (!run.held) {
      EXPECT_EQ(found, fresh);
      break;
    }
    EXPECT_TRUE(found == days || found == fresh) << "a reading that is not whole";
  }
  // The next fetch stores as ever.
  ResetTo(days);
  EXPECT_EQ(Store("new").exit, 0);
  EXPECT_EQ(NextStart(), fresh);
}

// The desktop's SIGTERM while the program is in the middle of the step:
// the program ends within a second, whether its work then goes on (and
// ends before the grace does) or is held up past the grace.
TEST_F(ArchiveInterruption, EndedByTheDesktopAtMomentsOfAnOverwriteTheReadingIsOldOrNewWhole) {
  StoreBoth();
  for (const char* moment : {"copied", "synced", "work folder synced", "swapped", "old removed"}) {
    for (const bool goOn : {false, true}) {
      SCOPED_TRACE(std::string(moment) + (goOn ? ", going on" : ", held up"));
      ResetTo(old_);
      const Run run = Store("new", moment, SIGTERM, goOn);
      ASSERT_TRUE(run.held);
      const Tree found = NextStart();
      EXPECT_TRUE(found == old_ || found == new_) << "a mixed reading";
      if (run.exit == 0) {
        EXPECT_EQ(found, new_) << "stored, as the program said";
      }
      // The next fetch stores as ever.
      EXPECT_EQ(Store("new").exit, 0);
      EXPECT_EQ(NextStart(), new_);
    }
  }
}

}  // namespace
}  // namespace tallyview
