// A folder of files that belong together replaced whole: the new content
// beside the old, swapped in at once, and whatever moment the program is
// killed at, the old folder or the new one whole at the next run.
#include "platform/replacing_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/replacement_work.h"
#include "platform/testing/card_slot.h"
#include "platform/testing/cut_swap.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/folder_mount.h"
#include "platform/testing/killed_at_step.h"
#include "platform/testing/permission_scopes.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/step_action.h"
#include "platform/testing/stuck_folder.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::EntryNames;
using testing_support::kMountKinds;
using testing_support::MountKind;
using testing_support::PermissionBits;
using testing_support::ReplacementWorkNames;
using testing_support::ScopedFolderMount;
using testing_support::SwapFoldersOf;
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

// A bare name lies in the current folder: its swap is flushed there, and a
// swap cut there is finished before the next one.
TEST(ReplacingFolder, ReplacesAFolderNamedByABareName) {
  for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
    SCOPED_TRACE(static_cast<int>(swap));
    TempDir dir;
    ASSERT_TRUE(WriteFolderContents(dir / "09_30", kOld));
    const testing_support::ScopedCurrentFolder here(dir.path());
    ASSERT_TRUE(ReplaceOldByNew("09_30", swap));
    EXPECT_EQ(Contents(dir / "09_30"), kNew);
    ASSERT_TRUE(ReplaceOldByNew("10_00", swap));
    EXPECT_EQ(Contents(dir / "10_00"), (Tree{{"A.DAT", "new a"}, {"D.DAT", "new d"}}));
    EXPECT_EQ(EntryNames(dir.path()), (std::vector<std::string>{"09_30", "10_00"}));
  }
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "09_30", kOld));
  fs::rename(dir / "09_30", dir / ".~09_30.qrm910-old");
  const testing_support::ScopedCurrentFolder here(dir.path());
  ReplacingFolder folder("09_30");
  ASSERT_TRUE(folder.IsOpen());
  EXPECT_EQ(Contents(dir / "09_30"), kOld);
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

// A folder kept read-only, and read-only folders in it, are replaced as any
// other, and the old content still goes once the new is in place: nothing
// piles up beside it, replacement after replacement.
TEST(ReplacingFolder, AReadOnlyFolderLeavesNoOldContentBehind) {
  for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
    SCOPED_TRACE(static_cast<int>(swap));
    TempDir dir;
    ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
    // A stopped program's work folder, read-only as its target was.
    ASSERT_TRUE(WriteFolderContents(dir / "DATA/.~09_30.qrm910-7", kOld));
    for (const char* folder : {"09_30/sub", "09_30", ".~09_30.qrm910-7/sub", ".~09_30.qrm910-7"})
      ASSERT_EQ(::chmod((dir / "DATA" / folder).c_str(), 0555), 0);
    const testing_support::ScopedWithoutPermissionOverrides asAnOrdinaryUser;
    if (!asAnOrdinaryUser.setAside())
      GTEST_SKIP() << "the permission bits cannot be made to count here";

    ASSERT_TRUE(ReplaceOldByNew(dir / "DATA/09_30", swap));
    ASSERT_TRUE(ReplaceOldByNew(dir / "DATA/09_30", swap));
    EXPECT_EQ(Contents(dir / "DATA/09_30"), kNew);
    EXPECT_EQ(PermissionBits(dir / "DATA/09_30"), 0555u);
    EXPECT_EQ(PermissionBits(dir / "DATA/09_30/sub"), 0555u);
    EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
  }
}

// Links inside the folder lead outside it: nothing written into the
// replacement reaches what they name, whether the replacement fails or is
// put in place; in place, each link is a plain copy of what it named, with
// what was written over it.
TEST(ReplacingFolder, ALinkInsideTheFolderNeverLetsAWriteReachWhatItNames) {
  const Tree outside = {{"Dept.dat", "linked departments"}, {"sets/Tax.dat", "linked tax"}};
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "dropped");
    TempDir dir;
    ASSERT_TRUE(WriteFolderContents(dir / "elsewhere", outside));
    ASSERT_EQ(::chmod((dir / "elsewhere/Dept.dat").c_str(), 0640), 0);
    ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", {{"A.DAT", "old a"}}));
    fs::create_symlink("../../elsewhere/Dept.dat", dir / "DATA/09_30/Dept.dat");
    fs::create_symlink(dir / "elsewhere/sets", dir / "DATA/09_30/sets");
    fs::create_symlink("../../elsewhere/gone.dat", dir / "DATA/09_30/Gone.dat");
    {
      ReplacingFolder folder(dir / "DATA/09_30");
      ASSERT_TRUE(folder.IsOpen());
      ASSERT_TRUE(WriteWholeFile(folder.work() / "Dept.dat", "new departments"));
      ASSERT_TRUE(WriteWholeFile(folder.work() / "sets/Tax.dat", "new tax"));
      ASSERT_TRUE(WriteWholeFile(folder.work() / "sets/Plu.dat", "new plu"));
      ASSERT_TRUE(WriteWholeFile(folder.work() / "Gone.dat", "new gone"));
      EXPECT_EQ(Contents(dir / "elsewhere"), outside) << "changed before the commit";
      if (commit) {
        ASSERT_TRUE(folder.Commit());
      }
    }
    EXPECT_EQ(Contents(dir / "elsewhere"), outside);
    EXPECT_EQ(EntryNames(dir / "elsewhere"), (std::vector<std::string>{"Dept.dat", "sets"}));
    if (commit) {
      EXPECT_EQ(Contents(dir / "DATA/09_30"), (Tree{{"A.DAT", "old a"},
                                                    {"Dept.dat", "new departments"},
                                                    {"Gone.dat", "new gone"},
                                                    {"sets/Plu.dat", "new plu"},
                                                    {"sets/Tax.dat", "new tax"}}));
      for (const char* name : {"Dept.dat", "sets", "Gone.dat"})
        EXPECT_FALSE(fs::is_symlink(dir / "DATA/09_30" / name)) << name;
      EXPECT_EQ(PermissionBits(dir / "DATA/09_30/Dept.dat"), 0640u);
    } else {
      EXPECT_EQ(fs::read_symlink(dir / "DATA/09_30/Dept.dat"), "../../elsewhere/Dept.dat");
      EXPECT_EQ(fs::read_symlink(dir / "DATA/09_30/Gone.dat"), "../../elsewhere/gone.dat");
      EXPECT_TRUE(fs::is_symlink(dir / "DATA/09_30/sets"));
    }
  }

  // A link back into the folder would make its copy endless.
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
  fs::create_symlink("..", dir / "DATA/09_30/sub/up");
  EXPECT_FALSE(ReplacingFolder(dir / "DATA/09_30").IsOpen());
  EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
}

// A parent folder whose entries cannot be flushed after the swap fails the
// commit, and the old folder is in its place again (none for a new one).
TEST(ReplacingFolder, ACommitWhoseFolderCannotBeFlushedFailsAndLeavesTheOldFolder) {
  for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
    SCOPED_TRACE(static_cast<int>(swap));
    TempDir dir;
    ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
    {
      testing_support::ScopedUnreadableFolder unreadable(dir / "DATA");
      if (!unreadable.unreadable())
        GTEST_SKIP() << "the folder stays readable here";
      EXPECT_FALSE(ReplaceOldByNew(dir / "DATA/09_30", swap));
      ReplacingFolder fresh(dir / "DATA/10_00", Start::kOldFiles, swap);
      ASSERT_TRUE(fresh.IsOpen());
      EXPECT_FALSE(fresh.Commit());
    }
    EXPECT_EQ(Contents(dir / "DATA/09_30"), kOld);
    EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
  }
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

// The full disk says so, naming the file that did not fit.
TEST(ReplacingFolder, AFullDiskIsToldWithTheFileThatDidNotFit) {
  TempDir dir;
  std::string whyNot;
  const auto disk = testing_support::SmallFileSystem::Mount(dir / "DATA", 256 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", {{"A.DAT", std::string(100 * 1024, 'a')}}));
  ASSERT_TRUE(disk->FillLeaving(64 * 1024));
  ReplacingFolder folder(dir / "DATA/09_30");
  EXPECT_FALSE(folder.IsOpen());
  EXPECT_EQ(folder.failure().path, dir / "DATA/09_30/A.DAT");
  EXPECT_EQ(folder.failure().error, std::errc::no_space_on_device);
}

// A file system mounted inside the folder, or a folder of the user's mounted
// there a second time, is no part of the stored content: the replacement is
// refused, naming the mount point, and neither the folder nor anything on
// the mount changes, also where the folder itself is the mount point.
TEST(ReplacingFolder, AFolderHoldingAMountPointIsRefusedAndNothingOnItChanges) {
  for (const auto& [kind, kindName] : kMountKinds) {
    for (const char* mounted : {"CUR-data/photos", "CUR-data/sub/photos", "CUR-data"}) {
      for (const Start start : {Start::kOldFiles, Start::kEmpty}) {
        SCOPED_TRACE(std::string(kindName) + " on " + mounted +
                     (start == Start::kEmpty ? ", starting empty" : ""));
        TempDir dir;
        ASSERT_TRUE(WriteFolderContents(dir / "DATA/CUR-data", kOld));
        std::string whyNot;
        const auto mount =
            ScopedFolderMount::Mount(kind, dir / "user/photos", dir / "DATA" / mounted, whyNot);
        if (!mount)
          GTEST_SKIP() << whyNot;
        ASSERT_TRUE(WriteWholeFile(dir / "DATA" / mounted / "photo1.jpg", "a photo"));
        const Tree before = Contents(dir / "DATA/CUR-data");
        {
          ReplacingFolder folder(dir / "DATA/CUR-data", start);
          EXPECT_FALSE(folder.IsOpen());
          EXPECT_EQ(folder.failure().path, dir / "DATA" / mounted);
          EXPECT_EQ(folder.failure().error, EntryError::kMountPoint);
          EXPECT_FALSE(folder.Commit());
        }
        EXPECT_EQ(Contents(dir / "DATA" / mounted), (Tree{{"photo1.jpg", "a photo"}}));
        EXPECT_EQ(Contents(dir / "DATA/CUR-data"), before);
        EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"CUR-data"});
      }
    }
  }
}

// A work folder that a stopped program (or an earlier version, which took a
// mount point along with the old content) left holding a mount point: the
// recovery removes the rest of it, and the mount point stays with all that
// lies on it, at every later recovery too.
TEST(ReplacingFolder, RecoveryNeverRemovesWhatLiesOnAMountPointInALeftover) {
  for (const auto& [kind, kindName] : kMountKinds) {
    for (const char* leftover : {".~CUR-data.qrm910-7", ".~CUR-data.qrm910-old"}) {
      SCOPED_TRACE(std::string(kindName) + " in " + leftover);
      TempDir dir;
      ASSERT_TRUE(WriteFolderContents(dir / "DATA/CUR-data", kOld));
      ASSERT_TRUE(WriteFolderContents(dir / "DATA" / leftover, kOld));
      const fs::path photos = dir / "DATA" / leftover / "sub/photos";
      std::string whyNot;
      const auto mount = ScopedFolderMount::Mount(kind, dir / "user/photos", photos, whyNot);
      if (!mount)
        GTEST_SKIP() << whyNot;
      ASSERT_TRUE(WriteWholeFile(photos / "photo1.jpg", "a photo"));

      RecoverInterruptedReplacements(dir / "DATA");
      ASSERT_TRUE(ReplaceOldByNew(dir / "DATA/CUR-data", Swap::kExchange));
      EXPECT_EQ(Contents(dir / "DATA/CUR-data"), kNew);
      const std::vector<std::string> left = ReplacementWorkNames(dir / "DATA");
      ASSERT_EQ(left.size(), 1u);
      EXPECT_EQ(testing_support::FolderContents(dir / "DATA" / left[0]),
                (Tree{{"sub", "/"}, {"sub/photos", "/"}, {"sub/photos/photo1.jpg", "a photo"}}));
    }
  }
}

// What a stored folder cannot hold: the replacement is refused, naming the
// entry and what it is, and the folder stays as it was.
TEST(ReplacingFolder, AnEntryThatIsNoFileFolderOrLinkIsRefusedAndNamed) {
  struct Case {
    std::string_view name;
    bool (*make)(const fs::path& at);
    std::error_code error;
  };
  std::vector<Case> cases;
  for (const testing_support::EntryInTheWay& entry : testing_support::EntriesInTheWay()) {
    if (entry.type != S_IFDIR)
      cases.push_back({entry.name, entry.make, entry.error});
  }
  cases.push_back({"a link up", [](const fs::path& at) { return ::symlink("..", at.c_str()) == 0; },
                   EntryError::kLinkBack});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
    const fs::path entry = dir / "DATA/09_30/sub/entry";
    if (!c.make(entry))
      continue;  // a device file, where only root makes one
    ReplacingFolder folder(dir / "DATA/09_30");
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_EQ(folder.failure().path, entry);
    EXPECT_EQ(folder.failure().error, c.error);
    // Read file by file: the folder's contents would open the pipe.
    for (const auto& [name, content] : kOld)
      EXPECT_EQ(dir.Read("DATA/09_30/" + name), content) << name;
    EXPECT_EQ(EntryNames(dir / "DATA/09_30/sub"), (std::vector<std::string>{"C.DAT", "entry"}));
    EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
  }
}

// What stands at the folder's own name and is no folder is refused and left
// as it was, named as the user knows it: through a link, also where the link
// leads.
TEST(ReplacingFolder, ATargetThatIsNoFolderIsRefusedAndNamedWithWhereItsLinkLeads) {
  struct Case {
    std::string_view name;
    bool (*make)(const fs::path& at);
    std::error_code error;
  };
  std::vector<Case> cases = {{"a file",
                              [](const fs::path& at) { return WriteWholeFile(at, "the user's"); },
                              std::make_error_code(std::errc::not_a_directory)}};
  for (const testing_support::EntryInTheWay& entry : testing_support::EntriesInTheWay()) {
    if (entry.type != S_IFDIR)
      cases.push_back({entry.name, entry.make, entry.error});
  }
  for (const Case& c : cases) {
    for (const bool throughALink : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (throughALink ? ", through a link" : ""));
      TempDir dir;
      const fs::path entry = dir.MakeFolder("elsewhere") / "CUR-data";
      const fs::path target = throughALink ? dir.MakeFolder("DATA") / "CUR-data" : entry;
      if (!c.make(entry))
        continue;  // a device file, where only root makes one
      if (throughALink)
        fs::create_symlink(entry, target);
      ReplacingFolder folder(target);
      EXPECT_FALSE(folder.IsOpen());
      EXPECT_EQ(folder.failure().path, target);
      EXPECT_EQ(folder.failure().linkTarget, throughALink ? entry : fs::path());
      EXPECT_EQ(folder.failure().error, c.error);
      EXPECT_EQ(EntryNames(entry.parent_path()), std::vector<std::string>{"CUR-data"});
    }
  }
}

// Runs work in a child process that is killed at the step-th step of a
// replacement; true when it was killed, false when it finished first.
bool KilledAt(int step, const std::function<bool()>& work) {
  const testing_support::StepRun run = testing_support::RunKilledAtStep(step, work);
  EXPECT_NE(run, testing_support::StepRun::kFailed) << "the replacement failed";
  return run == testing_support::StepRun::kKilled;
}

// Killed at any step, the replacement leaves the old folder or the new,
// whole, and the folder beside it as it was: of a reading's folder, and of
// long folders whose names begin alike (the longest a name may be).
TEST(ReplacingFolder, KilledAtAnyStepItLeavesTheOldFolderOrTheNewWhole) {
  const std::string shared(240, 'f');
  const struct {
    const char* what;
    std::string target;
    std::string beside;  // sorted after target
  } folders[] = {
      {"a reading", "09_30", "10_00"},
      {"long names", shared + std::string(15, 'a'), shared + std::string(10, 'b')},
  };
  for (const auto& names : folders) {
    for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
      for (const bool replacing : {true, false}) {
        SCOPED_TRACE(std::string(names.what) + ", " +
                     (swap == Swap::kExchange ? "exchange" : "two renames") +
                     (replacing ? ", replacing" : ", new"));
        const Tree before = replacing ? kOld : Tree{};
        const Tree after = replacing ? kNew : Tree{{"A.DAT", "new a"}, {"D.DAT", "new d"}};
        bool sawOld = false;
        bool sawNew = false;
        for (int step = 1; step < 100; ++step) {
          SCOPED_TRACE(step);
          TempDir dir;
          const fs::path target = dir / "DATA" / names.target;
          const std::string besideFile = "DATA/" + names.beside + "/X.DAT";
          dir.Write(besideFile, "another reading");
          if (replacing) {
            ASSERT_TRUE(WriteFolderContents(target, kOld));
          }
          const bool killed = KilledAt(step, [&] { return ReplaceOldByNew(target, swap); });
          if (swap == Swap::kExchange) {
            // An exchange never leaves the folder away or mixed, even before
            // the next run finishes anything.
            const Tree found = Contents(target);
            EXPECT_TRUE(found == before || found == after);
          }
          // The next run that meets the folder.
          RecoverInterruptedReplacements(dir / "DATA");
          const Tree found = Contents(target);
          EXPECT_TRUE(found == before || found == after) << "a mixed folder";
          EXPECT_FALSE(sawNew && found == before) << "the new folder was taken back";
          sawOld = sawOld || found == before;
          sawNew = sawNew || found == after;
          std::vector<std::string> expected = {names.beside};
          if (found == after || replacing)
            expected.insert(expected.begin(), names.target);
          EXPECT_EQ(EntryNames(dir / "DATA"), expected) << "a leftover";
          EXPECT_EQ(dir.Read(besideFile), "another reading");
          // And the next replacement goes as ever.
          ASSERT_TRUE(ReplaceOldByNew(target, swap));
          EXPECT_EQ(Contents(target), after);
          if (!killed)
            break;
        }
        EXPECT_TRUE(sawOld && sawNew);
      }
    }
  }
}

// A card pulled at any step of a replacement of a folder on it, the program
// going on: a commit that fails says whether the folder is back in its place
// with its old content, and says so only when it is; where it is not (the
// renames that would put it back failed too), the card holds what the next
// recovery, the card in again, makes the old folder or the new one, whole.
TEST(ReplacingFolder, ACardPulledAtAnyStepIsToldAsItWasOnlyWhenItIs) {
  for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
    SCOPED_TRACE(swap == Swap::kExchange ? "exchange" : "two renames");
    bool sawUnfinished = false;
    bool sawAsItWas = false;
    for (int step = 1; step < 100; ++step) {
      SCOPED_TRACE(step);
      TempDir dir;
      ASSERT_TRUE(WriteFolderContents(dir / "card/DATA/09_30", kOld));
      std::string whyNot;
      const auto slot = testing_support::CardSlot::Mount(dir / "card", dir / "slot", whyNot);
      if (!slot)
        GTEST_SKIP() << whyNot;
      const fs::path target = dir / "slot/DATA/09_30";
      int steps = 0;
      bool committed = false;
      std::optional<ReplacingFolder::Left> left;
      {
        const testing_support::ScopedStepAction pull([&](std::string_view) {
          if (++steps == step)
            slot->Pull();
        });
        ReplacingFolder folder(target, Start::kOldFiles, swap);
        if (folder.IsOpen() && WriteWholeFile(folder.work() / "A.DAT", "new a") &&
            WriteWholeFile(folder.work() / "D.DAT", "new d")) {
          DeleteFileQuietly(folder.work() / "B.DAT");
          committed = folder.Commit();
        }
        if (!committed)
          left = folder.left();
      }
      // What the card holds, the card out.
      const Tree onCard = Contents(dir / "card/DATA/09_30");
      if (left) {
        EXPECT_EQ(*left == ReplacingFolder::Left::kAsItWas, onCard == kOld)
            << "told " << (*left == ReplacingFolder::Left::kAsItWas ? "as it was" : "unfinished");
        if (*left == ReplacingFolder::Left::kNewInPlace) {
          EXPECT_EQ(onCard, kNew);
        }
        sawAsItWas = sawAsItWas || *left == ReplacingFolder::Left::kAsItWas;
        sawUnfinished = sawUnfinished || *left == ReplacingFolder::Left::kUnfinished;
      } else {
        EXPECT_EQ(onCard, kNew);
      }
      ASSERT_TRUE(slot->Insert());
      RecoverInterruptedReplacements(dir / "slot/DATA");
      const Tree found = Contents(target);
      EXPECT_TRUE(found == kOld || found == kNew) << "a mixed folder";
      EXPECT_EQ(EntryNames(dir / "slot/DATA"), std::vector<std::string>{"09_30"});
      if (steps < step)
        break;  // the card stayed in to the end
    }
    EXPECT_TRUE(sawAsItWas);
    EXPECT_TRUE(sawUnfinished);
  }
}

// The second rename of a swap by two renames failing, the old folder put back:
// the commit fails and the folder is as it was.
TEST(ReplacingFolder, ASecondRenameThatFailsPutsTheOldFolderBack) {
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
  ReplacingFolder folder(dir / "DATA/09_30", Start::kOldFiles, Swap::kTwoRenames);
  ASSERT_TRUE(folder.IsOpen());
  ASSERT_TRUE(WriteWholeFile(folder.work() / "A.DAT", "new a"));
  {
    // The new folder taken away before it is renamed into place.
    const testing_support::ScopedStepAction takeAway([&](std::string_view step) {
      if (step == "old set aside")
        fs::rename(SwapFoldersOf(dir / "DATA/09_30").fresh, dir / "elsewhere");
    });
    EXPECT_FALSE(folder.Commit());
  }
  EXPECT_EQ(folder.left(), ReplacingFolder::Left::kAsItWas);
  EXPECT_EQ(folder.failure().path, dir / "DATA/09_30");
  EXPECT_EQ(folder.failure().error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(Contents(dir / "DATA/09_30"), kOld);
  EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
}

// Two faults in one commit, in each order they can come in: the commit fails
// after the new content is in place (its folder cannot be flushed, or the
// second rename fails), and putting the old content back fails too. What
// the commit then says it left is what the folder holds: the new content
// whole in its place, or neither whole there, which the next recovery
// finishes or undoes. One fault alone is undone.
TEST(ReplacingFolder, AFailedUndoSaysWhatIsInTheFoldersPlace) {
  using testing_support::StuckEntries;
  using Left = ReplacingFolder::Left;
  const Tree kNewOnly = {{"A.DAT", "new a"}, {"D.DAT", "new d"}};
  const struct {
    const char* what;
    Swap swap;
    bool replacing;
    const char* step;  // where the folder starts to fail
    StuckEntries stuck;
    bool oldMounted;  // the old content's rename refused (a mount point)
    Left left;
    Tree placed;     // in the target's place right after
    Tree recovered;  // after the next recovery
  } cases[] = {
      {"the flush fails, the exchange back does not", Swap::kExchange, true, "swapped",
       StuckEntries::kNotFlushed, false, Left::kAsItWas, kOld, kOld},
      {"the flush fails, the renames back do not", Swap::kTwoRenames, true, "new in place",
       StuckEntries::kNotFlushed, false, Left::kAsItWas, kOld, kOld},
      {"a new folder: the flush fails, so does the rename back", Swap::kExchange, false,
       "new in place", StuckEntries::kNeitherFlushedNorRenamed, false, Left::kNewInPlace, kNewOnly,
       kNewOnly},
      {"the flush fails, so does the exchange back", Swap::kExchange, true, "swapped",
       StuckEntries::kNeitherFlushedNorRenamed, false, Left::kNewInPlace, kNew, kNew},
      {"the flush fails, so does taking the new out", Swap::kTwoRenames, true, "new in place",
       StuckEntries::kNeitherFlushedNorRenamed, false, Left::kNewInPlace, kNew, kNew},
      {"the flush fails, the new taken out, the old not put back",
       Swap::kTwoRenames,
       true,
       "new in place",
       StuckEntries::kNotFlushed,
       true,
       Left::kUnfinished,
       {},
       kOld},
      {"the second rename fails, so does putting the old back",
       Swap::kTwoRenames,
       true,
       "old set aside",
       StuckEntries::kNeitherFlushedNorRenamed,
       false,
       Left::kUnfinished,
       {},
       kNew},
  };
  for (const auto& c : cases) {
    for (const std::string& name : {std::string("09_30"), std::string(250, 'r')}) {
      SCOPED_TRACE(std::string(c.what) + ", a name of " + std::to_string(name.size()) + " bytes");
      TempDir dir;
      const fs::path target = dir / "DATA" / name;
      if (c.replacing) {
        ASSERT_TRUE(WriteFolderContents(target, kOld));
      } else {
        dir.MakeFolder("DATA");
      }
      std::string whyNot;
      std::unique_ptr<ScopedFolderMount> oldMount;
      testing_support::ScopedFolderStuckAtStep stuck(dir / "DATA", c.step, c.stuck, [&] {
        if (c.oldMounted) {
          const fs::path old = SwapFoldersOf(target).old;
          oldMount = ScopedFolderMount::Mount(MountKind::kSecondMount, old, old, whyNot);
        }
      });
      ReplacingFolder folder(target, Start::kOldFiles, c.swap);
      ASSERT_TRUE(folder.IsOpen());
      ASSERT_TRUE(WriteWholeFile(folder.work() / "A.DAT", "new a"));
      ASSERT_TRUE(WriteWholeFile(folder.work() / "D.DAT", "new d"));
      DeleteFileQuietly(folder.work() / "B.DAT");
      const bool committed = folder.Commit();
      stuck.Release();
      if (!stuck.stuck())
        GTEST_SKIP() << "the folder cannot be made to fail here";
      if (c.oldMounted && !oldMount)
        GTEST_SKIP() << whyNot;
      EXPECT_FALSE(committed);
      EXPECT_EQ(folder.left(), c.left);
      EXPECT_EQ(Contents(target), c.placed);
      oldMount.reset();
      RecoverInterruptedReplacements(dir / "DATA");
      EXPECT_EQ(Contents(target), c.recovered);
      EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{name});
    }
  }
}

// Hand-made states of a swap by two renames that a stopped program left, as
// the next recovery finds them. A ".new" beside the old content still in
// place may be a part only (a removal of it that was cut short): the old
// stays; once the old is set aside, ".new" is whole and goes in its place.
TEST(ReplacingFolder, RecoveryPutsTheNewFolderInPlaceOnlyOnceTheOldWasSetAside) {
  const Tree full = {{"A.DAT", "a"}, {"B.DAT", "b"}, {"C.DAT", "c"}, {"D.DAT", "d"}};
  const Tree part = {{"A.DAT", "a2"}};
  const struct {
    const char* what;
    bool target;
    const char* fresh;  // what ".new" holds: "full", "part" or "" for none
    bool old;           // ".old" holding full
    Tree after;
  } cases[] = {
      {"a part named .new beside the target", true, "part", false, full},
      {"the old set aside", false, "part", true, part},
      {"the new in place, the old not yet removed", true, "", true, full},
      {"the old set aside, the new gone", false, "", true, full},
      {"all three", true, "part", true, full},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("DATA/10_00/X.DAT", "another reading");
    if (c.target) {
      ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", full));
    }
    const testing_support::SwapFolders swap = SwapFoldersOf(dir / "DATA/09_30");
    if (*c.fresh) {
      ASSERT_TRUE(
          WriteFolderContents(swap.fresh, std::string_view(c.fresh) == "full" ? full : part));
    }
    if (c.old) {
      ASSERT_TRUE(WriteFolderContents(swap.old, full));
    }
    RecoverInterruptedReplacements(dir / "DATA");
    EXPECT_EQ(Contents(dir / "DATA/09_30"), c.after);
    EXPECT_EQ(EntryNames(dir / "DATA"), (std::vector<std::string>{"09_30", "10_00"}));
  }
}

// The swap cut between its renames that tests build by hand (cut_swap.h) is
// what a replacement by two renames stopped between them leaves, and what
// the next recovery finishes.
TEST(ReplacingFolder, ASwapCutBetweenItsRenamesIsWhatAStopBetweenThemLeaves) {
  TempDir stopped;
  ASSERT_TRUE(WriteFolderContents(stopped / "DATA/09_30", kOld));
  Tree left;
  {
    const testing_support::ScopedStepAction look([&](std::string_view step) {
      if (step == "old set aside")
        left = testing_support::FolderContents(stopped / "DATA");
    });
    EXPECT_TRUE(ReplaceOldByNew(stopped / "DATA/09_30", Swap::kTwoRenames));
  }
  ASSERT_FALSE(left.empty()) << "no stop between the renames";
  TempDir byHand;
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(byHand / "DATA/09_30", kNew, kOld));
  EXPECT_EQ(testing_support::FolderContents(byHand / "DATA"), left);

  RecoverInterruptedReplacements(byHand / "DATA");
  EXPECT_EQ(Contents(byHand / "DATA/09_30"), kNew);
  EXPECT_EQ(EntryNames(byHand / "DATA"), std::vector<std::string>{"09_30"});
}

// Two replacements of one folder at once: both commit whole, the last wins.
// One opened inside the other's work folder is refused at once, where it
// would otherwise wait for ever for the lock its own program holds.
TEST(ReplacingFolder, TwoAtOnceCommitWholeAndOneInsideAnothersWorkFolderIsRefused) {
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
  ReplacingFolder first(dir / "DATA/09_30");
  ReplacingFolder second(dir / "DATA/09_30", Start::kEmpty);
  ASSERT_TRUE(first.IsOpen() && second.IsOpen());
  ASSERT_TRUE(WriteWholeFile(first.work() / "A.DAT", "first"));
  ASSERT_TRUE(WriteWholeFile(second.work() / "E.DAT", "second"));

  EXPECT_FALSE(ReplacingFolder(first.work() / "sub").IsOpen());
  EXPECT_FALSE(ReplacingFolder(first.work() / "new").IsOpen());
  EXPECT_FALSE(ReplacingFolder(second.work()).IsOpen());
  ASSERT_TRUE(WriteWholeFile(first.work() / "sub/C.DAT", "first c"));

  ASSERT_TRUE(first.Commit());
  EXPECT_EQ(Contents(dir / "DATA/09_30"),
            (Tree{{"A.DAT", "first"}, {"B.DAT", "old b"}, {"sub/C.DAT", "first c"}}));
  ASSERT_TRUE(second.Commit());
  EXPECT_EQ(Contents(dir / "DATA/09_30"), (Tree{{"E.DAT", "second"}}));
  EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"09_30"});
}

TEST(ReplacingFolder, AnotherProgramsWorkFolderIsLeftAloneAndAKilledOnesRemoved) {
  TempDir dir;
  ASSERT_TRUE(WriteFolderContents(dir / "DATA/09_30", kOld));
  // Killed while it copied the old files: its work folder stays behind.
  ASSERT_TRUE(KilledAt(2, [&] { return ReplaceOldByNew(dir / "DATA/09_30", Swap::kExchange); }));
  ASSERT_EQ(EntryNames(dir / "DATA").size(), 2u);

  // Entries that are no work folder of the suite's stay: a user's, and a
  // file writer's temporary file (its own writer sweeps those).
  const std::vector<std::string> kept = {".~09_30.new", ".~2612.LNK.qrm910-5", ".~photos.2026",
                                         ".~report.txt.20261214"};
  dir.Write("DATA/.~report.txt.20261214", "mine");
  dir.Write("DATA/.~photos.2026/cat.jpg", "mine");
  dir.Write("DATA/.~09_30.new/A.DAT", "mine");
  dir.Write("DATA/.~2612.LNK.qrm910-5", "a file");

  ReplacingFolder running(dir / "DATA/10_00");
  ASSERT_TRUE(running.IsOpen());
  ASSERT_TRUE(WriteWholeFile(running.work() / "X.DAT", "x"));
  RecoverInterruptedReplacements(dir / "DATA");
  std::vector<std::string> expected = kept;
  expected.insert(expected.begin() + 1, running.work().filename().string());
  expected.push_back("09_30");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EntryNames(dir / "DATA"), expected);
  ASSERT_TRUE(running.Commit());
  expected = kept;
  expected.insert(expected.end(), {"09_30", "10_00"});
  EXPECT_EQ(EntryNames(dir / "DATA"), expected);
  EXPECT_EQ(Contents(dir / "DATA/09_30"), kOld);
}

}  // namespace
}  // namespace platform
