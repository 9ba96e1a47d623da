// A folder of files that belong together replaced whole: the new content
// beside the old, swapped in at once, and whatever moment the program is
// killed at, the old folder or the new one whole at the next run.
#include "platform/replacing_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/files.h"
#include "platform/replacement_work.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::EntryNames;
using testing_support::PermissionBits;
using testing_support::TempDir;
using testing_support::WriteFolderContents;
using Swap = ReplacingFolder::Swap;
using Start = ReplacingFolder::Start;

using Tree = testing_support::FolderTree;

// Every file below folder by its relative path, with its content.
Tree Contents(const fs::path& folder) {
  return testing_support::FolderContents(folder, testing_support::SubFolders::kLeftOut);
}

const Tree kOld = {{"A.DAT", "old a"}, {"B.DAT", "old b"}, {"sub/C.DAT", "old c"}};
// kOld with A written over, B removed and D added.
const Tree kNew = {{"A.DAT", "new a"}, {"D.DAT", "new d"}, {"sub/C.DAT", "old c"}};

// The replacement of kOld by kNew, as a program would write it.
bool ReplaceOldByNew(const fs::path& target, Swap swap) {
  ReplacingFolder folder(target, Start::kOldFiles, swap);
  if (!folder.IsOpen() || !WriteWholeFile(folder.work() / "A.DAT", "new a") ||
      !WriteWholeFile(folder.work() / "D.DAT", "new d"))
    return false;
  DeleteFileQuietly(folder.work() / "B.DAT");
  return folder.Commit();
}

TEST(ReplacingFolder, ReplacesTheFolderWholeWithTheOldFilesWrittenOver) {
  for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
    SCOPED_TRACE(static_cast<int>(swap));
    TempDir dir;
    ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
    dir.Write("DATA/10_00/X.DAT", "another reading");
    ASSERT_TRUE(ReplaceOldByNew(dir / "DATA/09_30", swap));
    EXPECT_EQ(Contents(dir / "DATA/09_30"), kNew);
    EXPECT_EQ(EntryNames(dir / "DATA"), (std::vector<std::string>{"09_30", "10_00"}));
    EXPECT_EQ(dir.Read("DATA/10_00/X.DAT"), "another reading");
  }
}

TEST(ReplacingFolder, MakesANewFolderAndStartsEmptyWhenAsked) {
  TempDir dir;
  dir.MakeFolder("DATA");
  {
    ReplacingFolder folder(dir / "DATA/09_30");
    ASSERT_TRUE(folder.IsOpen());
    ASSERT_TRUE(WriteWholeFile(folder.work() / "A.DAT", "a"));
    EXPECT_FALSE(fs::exists(dir / "DATA/09_30")) << "nothing shows before the commit";
    ASSERT_TRUE(folder.Commit());
    EXPECT_FALSE(folder.Commit());
  }
  EXPECT_EQ(Contents(dir / "DATA/09_30"), (Tree{{"A.DAT", "a"}}));

  ReplacingFolder empty(dir / "DATA/09_30", Start::kEmpty);
  ASSERT_TRUE(WriteWholeFile(empty.work() / "B.DAT", "b"));
  ASSERT_TRUE(empty.Commit());
  EXPECT_EQ(Contents(dir / "DATA/09_30"), (Tree{{"B.DAT", "b"}}));
  EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
}

TEST(ReplacingFolder, DroppedWithoutACommitItLeavesTheOldFolderAsItWas) {
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
  {
    ReplacingFolder folder(dir / "DATA/09_30");
    ASSERT_TRUE(WriteWholeFile(folder.work() / "A.DAT", "new a"));
    EXPECT_EQ(Contents(folder.work()),
              (Tree{{"A.DAT", "new a"}, {"B.DAT", "old b"}, {"sub/C.DAT", "old c"}}));
  }
  EXPECT_EQ(Contents(dir / "DATA/09_30"), kOld);
  EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
  EXPECT_FALSE(ReplacingFolder(dir / "missing/09_30").IsOpen());
  dir.Write("DATA/file", "not a folder");
  EXPECT_FALSE(ReplacingFolder(dir / "DATA/file").IsOpen());
  EXPECT_EQ(dir.Read("DATA/file"), "not a folder");
}

TEST(ReplacingFolder, KeepsTheLinkAndThePermissionBitsOfTheFolderAndItsFiles) {
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "elsewhere/CUR-data", kOld));
  ASSERT_EQ(::chmod((dir / "elsewhere/CUR-data/B.DAT").c_str(), 0600), 0);
  ASSERT_EQ(::chmod((dir / "elsewhere/CUR-data").c_str(), 0750), 0);
  fs::create_symlink("../elsewhere/CUR-data", dir.MakeFolder("Vorlin") / "CUR-data");

  ReplacingFolder folder(dir / "Vorlin/cur-data");
  ASSERT_TRUE(WriteWholeFile(folder.work() / "D.DAT", "new d"));
  ASSERT_TRUE(folder.Commit());
  EXPECT_EQ(fs::read_symlink(dir / "Vorlin/CUR-data"), "../elsewhere/CUR-data");
  EXPECT_EQ(Contents(dir / "elsewhere/CUR-data").at("D.DAT"), "new d");
  EXPECT_EQ(PermissionBits(dir / "elsewhere/CUR-data"), 0750u);
  EXPECT_EQ(PermissionBits(dir / "elsewhere/CUR-data/B.DAT"), 0600u);
  EXPECT_EQ(EntryNames(dir / "elsewhere"), std::vector<std::string>{"CUR-data"});
}

// A full disk: the old content fits once, not twice. The replacement fails
// before anything changes, and leaves no work folder.
TEST(ReplacingFolder, AFullDiskLeavesTheOldFolderAsItWas) {
  TempDir dir;
  std::string whyNot;
  const auto disk = testing_support::SmallFileSystem::Mount(dir / "DATA", 256 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  const Tree big = {{"A.DAT", std::string(100 * 1024, 'a')}, {"B.DAT", "b"}};
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", big));
  ASSERT_TRUE(disk->FillLeaving(64 * 1024));

  {
    ReplacingFolder folder(dir / "DATA/09_30");
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_FALSE(folder.Commit());
  }
  disk->Unfill();
  {
    // Room for the copy, not for the new content as well.
    ASSERT_TRUE(disk->FillLeaving(120 * 1024));
    ReplacingFolder folder(dir / "DATA/09_30");
    ASSERT_TRUE(folder.IsOpen());
    EXPECT_FALSE(WriteWholeFile(folder.work() / "C.DAT", std::string(100 * 1024, 'c')));
  }
  EXPECT_EQ(Contents(dir / "DATA/09_30"), big);
  EXPECT_EQ(EntryNames(dir / "DATA"), (std::vector<std::string>{".filler", "09_30"}));
}

// The step at which the child of KilledAt kills itself, and the steps seen.
int killAtStep = 0;
int stepsSeen = 0;

void KillAtTheStep(std::string_view) {
  if (++stepsSeen == killAtStep)
    ::raise(SIGKILL);
}

// Runs work in a child process that is killed at the step-th step of a
// replacement; true when it was killed, false when it finished first.
template <typename Work>
bool KilledAt(int step, Work work) {
  const pid_t child = ::fork();
  if (child == 0) {
    killAtStep = step;
    SetReplaceStepHook(KillAtTheStep);
    ::_exit(work() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the replacement failed";
  }
  return WIFSIGNALED(status);
}

TEST(ReplacingFolder, KilledAtAnyStepItLeavesTheOldFolderOrTheNewWhole) {
  for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
    for (const bool replacing : {true, false}) {
      SCOPED_TRACE(std::string(swap == Swap::kExchange ? "exchange" : "two renames") +
                   (replacing ? ", replacing" : ", new"));
      const Tree before = replacing ? kOld : Tree{};
      const Tree after = replacing ? kNew : Tree{{"A.DAT", "new a"}, {"D.DAT", "new d"}};
      bool sawOld = false;
      bool sawNew = false;
      for (int step = 1; step < 100; ++step) {
        SCOPED_TRACE(step);
        TempDir dir;
        dir.Write("DATA/10_00/X.DAT", "another reading");
        if (replacing) {
          ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
        }
        const bool killed =
            KilledAt(step, [&] { return ReplaceOldByNew(dir / "DATA/09_30", swap); });
        if (swap == Swap::kExchange) {
          // An exchange never leaves the folder away or mixed, even before
          // the next run finishes anything.
          const Tree found = Contents(dir / "DATA/09_30");
          EXPECT_TRUE(found == before || found == after);
        }
        // The next run that meets the folder.
        RecoverInterruptedReplacements(dir / "DATA");
        const Tree found = Contents(dir / "DATA/09_30");
        EXPECT_TRUE(found == before || found == after) << "a mixed folder";
        EXPECT_FALSE(sawNew && found == before) << "the new folder was taken back";
        sawOld = sawOld || found == before;
        sawNew = sawNew || found == after;
        std::vector<std::string> expected = {"10_00"};
        if (found == after || replacing)
          expected.insert(expected.begin(), "09_30");
        EXPECT_EQ(EntryNames(dir / "DATA"), expected) << "a leftover";
        EXPECT_EQ(dir.Read("DATA/10_00/X.DAT"), "another reading");
        // And the next replacement goes as ever.
        ASSERT_TRUE(ReplaceOldByNew(dir / "DATA/09_30", swap));
        EXPECT_EQ(Contents(dir / "DATA/09_30"), after);
        if (!killed)
          break;
      }
      EXPECT_TRUE(sawOld && sawNew);
    }
  }
}

TEST(ReplacingFolder, AnotherProgramsWorkFolderIsLeftAloneAndAKilledOnesRemoved) {
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
  // Killed while it copied the old files: its work folder stays behind.
  ASSERT_TRUE(KilledAt(2, [&] { return ReplaceOldByNew(dir / "DATA/09_30", Swap::kExchange); }));
  ASSERT_EQ(EntryNames(dir / "DATA").size(), 2u);

  ReplacingFolder running(dir / "DATA/10_00");
  ASSERT_TRUE(running.IsOpen());
  ASSERT_TRUE(WriteWholeFile(running.work() / "X.DAT", "x"));
  RecoverInterruptedReplacements(dir / "DATA");
  EXPECT_EQ(EntryNames(dir / "DATA"),
            (std::vector<std::string>{running.work().filename().string(), "09_30"}));
  ASSERT_TRUE(running.Commit());
  EXPECT_EQ(EntryNames(dir / "DATA"), (std::vector<std::string>{"09_30", "10_00"}));
}

}  // namespace
}  // namespace platform
