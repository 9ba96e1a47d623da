#include "vorlin/records/saved_sets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/testing/card_slot.h"
#include "platform/testing/cut_swap.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/folder_mount.h"
#include "platform/testing/step_action.h"
#include "platform/testing/stuck_folder.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/message_lines.h"
#include "vorlin/records/tests/transfer_fixture.h"

namespace vorlin {
namespace {

namespace fs = std::filesystem;

// Every entry below a folder: files with their bytes, folders as "/".
using Tree = testing_support::FolderTree;

class SavedSetsTest : public testing::TransferTest {
 protected:
  Tree SetTree() const {
    return testing_support::FolderContents(app_.path() / "DATA/Vorlin/CUR-data");
  }

  // What a save leaves beside the set folders while it works.
  std::vector<std::string> WorkEntries() const {
    return testing_support::ReplacementWorkNames(app_.path() / "DATA/Vorlin");
  }

  SavedSets sets_{session_.paths(), session_.tables, ui_};
};

TEST(PartNumber, NamesTheDataFilesAfterTheFirst) {
  EXPECT_EQ(PartNumber("002"), 2);
  EXPECT_EQ(PartNumber("255"), 255);
  EXPECT_EQ(PartNumber("001"), std::nullopt);
  EXPECT_EQ(PartNumber("256"), std::nullopt);
  EXPECT_EQ(PartNumber("02"), std::nullopt);
  EXPECT_EQ(PartNumber("0x2"), std::nullopt);
  EXPECT_TRUE(IsDataSetFile("PLU.DAT"));
  EXPECT_TRUE(IsDataSetFile("plu.fds"));
  EXPECT_TRUE(IsDataSetFile("PLU.010"));
  EXPECT_FALSE(IsDataSetFile("PLU.opt"));
  EXPECT_FALSE(IsDataSetFile("PLU"));
}

TEST_F(SavedSetsTest, SavingKeepsEveryPartOfEveryDataSet) {
  app_.WriteRaw("DATA/PLU.dat", "0102");
  app_.WriteRaw("DATA/PLU.fds", "01000064");
  app_.WriteRaw("DATA/PLU.002", "0304");
  app_.WriteRaw("DATA/Dept.DAT", "AA");
  app_.WriteRaw("DATA/Dept.opt", "options");
  app_.WriteRaw("DATA/notes.txt", "not data");
  // An earlier save: a longer PLU, and a Tax that is not part of this session.
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "old");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.003", "old part");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Tax.dat", "tax");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Tax.002", "tax part");

  EXPECT_TRUE(sets_.SaveCurrentSet());
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(ui_.busy());

  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.dat"), "0102");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.fds"), "01000064");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.002"), "0304");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/Dept.DAT"), "AA");
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data/PLU.003"));
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data/Dept.opt"));
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data/notes.txt"));
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/Tax.dat"), "tax");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/Tax.002"), "tax part");
  EXPECT_EQ(WorkEntries(), std::vector<std::string>{});
}

TEST_F(SavedSetsTest, SavingWithoutTheSetFolderReportsAFailure) {
  app_.WriteRaw("DATA/PLU.dat", "0102");
  fs::remove_all(app_.path() / "DATA/Vorlin/CUR-data");

  EXPECT_FALSE(sets_.SaveCurrentSet());
  EXPECT_FALSE(app_.Exists("DATA/Vorlin/CUR-data"));
  const auto shown = ui_.messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, tool::FixedText("ヴォルリン"));
  EXPECT_EQ(shown[0].icon, tool::MessageIcon::kError);
  EXPECT_NE(shown[0].text.find((app_.path() / "DATA/Vorlin/CUR-data").string()), std::string::npos);
  EXPECT_FALSE(ui_.busy());
}

// A save that fails part-way, however it fails, leaves the saved set as it
// was, file for file, with nothing of the save beside it; the box names what
// could not be written and why, and a restore then gives the old set back.
TEST_F(SavedSetsTest, ASaveThatFailsPartWayLeavesTheSavedSetAsItWas) {
  const std::string setFolder = (app_.path() / "DATA/Vorlin/CUR-data").string();
  const std::string big(2000, 'D');  // beyond the room of the cases that limit it
  const std::string tooLarge = "ファイルが大きすぎます";
  struct Case {
    const char* what;
    rlim_t room;  // the largest file that can be written, 0 for any
    std::string newDept;
    bool folderInTheWay;  // a folder where the saved Dept.dat belongs
    std::string bigSavedFile;
    std::string named;
    std::string reason;
  };
  const Case cases[] = {
      {"no room for one of the new files", 1024, big, false, {}, setFolder + "/Dept.dat", tooLarge},
      {"a folder in the way of one of them",
       0,
       "AA",
       true,
       {},
       setFolder + "/Dept.dat",
       tool::FailureReason(std::make_error_code(std::errc::is_a_directory))},
      {"no room to copy the saved set", 1024, "AA", false, big, setFolder + "/Tax.dat", tooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(setFolder);
    app_.root().MakeFolder("app/DATA/Vorlin/CUR-data");
    app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "old plu");
    app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.003", "a part the new PLU lacks");
    app_.WriteScrambled("DATA/Vorlin/CUR-data/Tax.dat",
                        c.bigSavedFile.empty() ? "tax" : c.bigSavedFile);
    if (c.folderInTheWay)
      app_.WriteRaw("DATA/Vorlin/CUR-data/Dept.dat/inside", "in the way");
    else
      app_.WriteScrambled("DATA/Vorlin/CUR-data/Dept.dat", "old dept");
    app_.WriteRaw("DATA/Dept.dat", c.newDept);
    app_.WriteRaw("DATA/PLU.dat", "0102");
    app_.WriteRaw("DATA/PLU.fds", "01000064");
    const Tree saved = SetTree();
    ui_.ClearCalls();

    {
      std::optional<testing_support::ScopedFileSizeLimit> limit;
      if (c.room != 0)
        limit.emplace(c.room);
      EXPECT_FALSE(sets_.SaveCurrentSet());
    }
    EXPECT_EQ(ui_.messages(),
              std::vector<tool::MessageBox>{
                  Box("パソコンに保存できませんでした。前に保存した設定データは元のままです。\n" +
                          c.named + "\n" + c.reason,
                      "ヴォルリン")});
    EXPECT_FALSE(ui_.busy());
    EXPECT_EQ(SetTree(), saved);
    EXPECT_EQ(WorkEntries(), std::vector<std::string>{});

    Select({"PLU"});
    EXPECT_TRUE(sets_.RestoreCurrentSet());
    EXPECT_EQ(app_.Read("DATA/PLU.dat"), "old plu");
  }
}

// What in the saved set stops every save is named with what is wrong with
// it, and the set stays as it was: the set folder itself a mount point (the
// folders could not be exchanged), a file system mounted inside it (whose
// files stay untouched), a named pipe in it.
TEST_F(SavedSetsTest, WhatStopsEverySaveIsNamedWithWhatIsWrongWithIt) {
  const fs::path setFolder = app_.path() / "DATA/Vorlin/CUR-data";
  const std::string mounted = tool::FailureReason(platform::EntryError::kMountPoint);
  struct Case {
    std::string what;
    std::function<std::unique_ptr<testing_support::ScopedFolderMount>(std::string& whyNot)> make;
    fs::path named;
    std::string reason;
  };
  std::vector<Case> cases;
  for (const testing_support::NamedMountKind& mount : testing_support::kMountKinds) {
    for (const char* where : {"", "photos"}) {
      const fs::path mountPoint = *where ? setFolder / where : setFolder;
      cases.push_back({std::string(mount.name) + (*where ? " inside the set" : " as the set"),
                       [this, kind = mount.kind, mountPoint](std::string& whyNot) {
                         return testing_support::ScopedFolderMount::Mount(
                             kind, app_.root() / "user/photos", mountPoint, whyNot);
                       },
                       mountPoint, mounted});
    }
  }
  cases.push_back({"a named pipe in the set",
                   [&](std::string& whyNot) -> std::unique_ptr<testing_support::ScopedFolderMount> {
                     if (::mkfifo((setFolder / "Dept.dat").c_str(), 0600) != 0)
                       whyNot = "no named pipe can be made here";
                     return nullptr;
                   },
                   setFolder / "Dept.dat", tool::FailureReason(platform::EntryError::kNamedPipe)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(setFolder);
    app_.root().MakeFolder("app/DATA/Vorlin/CUR-data");
    app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "old plu");
    app_.WriteRaw("DATA/PLU.dat", "0102");
    std::string whyNot;
    const auto mount = c.make(whyNot);
    if (!whyNot.empty())
      GTEST_SKIP() << whyNot;
    if (mount)
      app_.WriteRaw(fs::relative(c.named / "photo1.jpg", app_.path()).string(), "a photo");
    const std::vector<std::string> before = testing_support::EntryNames(setFolder);
    ui_.ClearCalls();

    for (int save = 0; save < 2; ++save)
      EXPECT_FALSE(sets_.SaveCurrentSet());
    EXPECT_EQ(
        ui_.messages(),
        std::vector<tool::MessageBox>(
            2, Box("パソコンに保存できませんでした。前に保存した設定データは元のままです。\n" +
                       c.named.string() + "\n" + c.reason,
                   "ヴォルリン")));
    EXPECT_EQ(testing_support::EntryNames(setFolder), before);
    if (mount) {
      EXPECT_EQ(testing_support::FolderContents(c.named), (Tree{{"photo1.jpg", "a photo"}}));
    }
    EXPECT_EQ(WorkEntries(), std::vector<std::string>{});
  }
}

// The disk that holds the data gone between the exchange of the set folders
// and its flush (a USB disk pulled), so that the old set cannot be
// put back: the message does not say the saved set is as it was, but that
// the next restore or save finishes the cut one, which the restore, the disk
// back, does.
TEST_F(SavedSetsTest, ASaveThatCannotPutTheOldSetBackSaysSoAndTheNextRestoreFinishesIt) {
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "old plu");
  // DATA on a disk of its own, which is then pulled.
  const fs::path disk = app_.root() / "disk";
  fs::rename(app_.path() / "DATA", disk);
  std::string whyNot;
  const auto slot = testing_support::CardSlot::Mount(disk, app_.path() / "DATA", whyNot);
  if (!slot)
    GTEST_SKIP() << whyNot;
  app_.WriteRaw("DATA/PLU.dat", "0102");
  {
    const testing_support::ScopedStepAction pull([&](std::string_view step) {
      if (step == "swapped")
        slot->Pull();
    });
    EXPECT_FALSE(sets_.SaveCurrentSet());
  }
  ASSERT_EQ(ui_.messages().size(), 1u);
  const std::vector<std::string> lines = tool::testing::MessageLines(ui_.messages()[0].text);
  ASSERT_EQ(lines.size(), 4u) << ui_.messages()[0].text;
  EXPECT_EQ(lines[0], tool::FixedText("パソコンに保存できませんでした。前に保存した設定データは"
                                      "入れ替えの途中のため、そろっていません。"));
  EXPECT_EQ(lines[1], tool::FixedText("次にパソコンの設定データを読み込むか保存するときに、"
                                      "途中の保存を終えるか元に戻します。"));
  EXPECT_EQ(lines[2], (app_.path() / "DATA/Vorlin").string());

  ASSERT_TRUE(slot->Insert());
  app_.WriteRaw("DATA/PLU.dat", "changed since");
  Select({"PLU"});
  EXPECT_TRUE(sets_.RestoreCurrentSet());
  EXPECT_EQ(app_.Read("DATA/PLU.dat"), "0102");
  EXPECT_EQ(WorkEntries(), std::vector<std::string>{});
}

// Two faults in one save, in each order they can come in (platform's
// ReplacingFolder::left): the set folder's flush fails after the new set is
// in place, or its second rename fails, and putting the old set back fails
// too. The new set whole in its place is a save done; only where neither set
// is whole in its place does the message say so, and the next restore
// finishes the save. One fault alone leaves the old set as it was.
TEST_F(SavedSetsTest, ASaveWhoseUndoFailsIsToldByWhatTheSetFolderHolds) {
  using testing_support::StuckEntries;
  const std::string notSaved =
      "パソコンに保存できませんでした。前に保存した設定データは元のままです。";
  const std::string unfinished =
      "パソコンに保存できませんでした。前に保存した設定データは入れ替えの途中のため、"
      "そろっていません。";
  const struct {
    const char* what;
    bool twoRenames;  // as on a file system that cannot exchange two folders
    const char* step;
    StuckEntries stuck;
    bool saved;
    std::string firstLine;  // of the message, none for ""
    const char* plu;        // what the set's PLU holds after the next restore
  } cases[] = {
      {"the flush fails alone", false, "swapped", StuckEntries::kNotFlushed, false, notSaved,
       "old plu"},
      {"the flush fails, so does the exchange back", false, "swapped",
       StuckEntries::kNeitherFlushedNorRenamed, true, "", "0102"},
      {"the flush fails, so does taking the new set out", true, "new in place",
       StuckEntries::kNeitherFlushedNorRenamed, true, "", "0102"},
      {"the second rename fails, so does putting the old set back", true, "old set aside",
       StuckEntries::kNeitherFlushedNorRenamed, false, unfinished, "0102"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(app_.path() / "DATA/Vorlin/CUR-data");
    app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "old plu");
    app_.WriteRaw("DATA/PLU.dat", "0102");
    ui_.ClearCalls();
    bool saved = !c.saved;
    const testing_support::StuckRun run =
        testing_support::RunWithFolderStuck(app_.path() / "DATA/Vorlin", c.step, c.stuck,
                                            c.twoRenames, [&] { saved = sets_.SaveCurrentSet(); });
    if (run != testing_support::StuckRun::kStuck)
      GTEST_SKIP() << testing_support::WhyNotStuck(run);
    EXPECT_EQ(saved, c.saved);
    if (c.firstLine.empty()) {
      EXPECT_TRUE(ui_.messages().empty());
    } else {
      ASSERT_EQ(ui_.messages().size(), 1u);
      EXPECT_EQ(tool::testing::MessageLines(ui_.messages()[0].text)[0],
                tool::FixedText(c.firstLine));
    }
    if (c.saved) {
      EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.dat"), "0102") << "the new set in place";
    }
    app_.WriteRaw("DATA/PLU.dat", "changed since");
    Select({"PLU"});
    EXPECT_TRUE(sets_.RestoreCurrentSet());
    EXPECT_EQ(app_.Read("DATA/PLU.dat"), c.plu);
    EXPECT_EQ(WorkEntries(), std::vector<std::string>{});
  }
}

TEST_F(SavedSetsTest, RestoringDecodesTheSelectedItemsOverDataDir) {
  Select({"Dept", "Msg"});
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Dept.dat", "0D");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Dept.fds", "0D00");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "0102");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.fds", "0100");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.002", "0304");
  app_.WriteScrambled("DATA/Vorlin/CUR-data/Tax.dat", "not selected");
  // What DataDir held before: an older, longer PLU and a file the set lacks.
  app_.WriteRaw("DATA/PLU.002", "old");
  app_.WriteRaw("DATA/PLU.003", "old");
  app_.WriteRaw("DATA/Other.dat", "kept");

  EXPECT_TRUE(sets_.RestoreCurrentSet());
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Dept.dat", "Dept.fds", "Other.dat", "PLU.002",
                                                   "PLU.dat", "PLU.fds"}));
  EXPECT_EQ(app_.Read("DATA/Dept.dat"), "0D");
  EXPECT_EQ(app_.Read("DATA/PLU.002"), "0304");
  EXPECT_EQ(app_.Read("DATA/Other.dat"), "kept");
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(ui_.busy());
}

// A save stopped in its swap by two renames leaves the new set beside the
// old one; one stopped while it wrote leaves its work folder. The set is read
// (and saved) whole after either.
TEST_F(SavedSetsTest, ASaveCutShortIsFinishedOrUndoneBeforeTheSetIsRead) {
  const fs::path set = "DATA/Vorlin/CUR-data";
  const testing_support::SwapFolders swap = testing_support::SwapFoldersOf(set);
  const fs::path working = "DATA/Vorlin/.~CUR-data.qrm910-4711";
  struct Case {
    const char* what;
    bool setInPlace;  // the old set still in its place
    fs::path besideIt;
    std::string restored;
  };
  const Case cases[] = {
      {"cut between the two renames of the swap", false, swap.fresh, "new plu"},
      {"stopped while writing its work folder", true, working, "old plu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& folder : {set, swap.fresh, swap.old, working})
      fs::remove_all(app_.path() / folder);
    const fs::path old = c.setInPlace ? set : swap.old;
    app_.WriteScrambled((old / "PLU.dat").string(), "old plu");
    app_.WriteScrambled((old / "Tax.dat").string(), "tax");
    app_.WriteScrambled((c.besideIt / "PLU.dat").string(), "new plu");
    if (!c.setInPlace)
      app_.WriteScrambled((c.besideIt / "Tax.dat").string(), "tax");

    Select({"PLU", "Tax"});
    EXPECT_TRUE(sets_.RestoreCurrentSet());
    EXPECT_EQ(app_.Read("DATA/PLU.dat"), c.restored);
    EXPECT_EQ(app_.Read("DATA/Tax.dat"), "tax");
    EXPECT_EQ(WorkEntries(), std::vector<std::string>{});
  }
}

TEST_F(SavedSetsTest, ASaveAfterOneCutShortInItsSwapKeepsTheSetItFinished) {
  const testing_support::SwapFolders swap = testing_support::SwapFoldersOf("DATA/Vorlin/CUR-data");
  app_.WriteScrambled((swap.fresh / "Tax.dat").string(), "tax");
  app_.WriteScrambled((swap.old / "Tax.dat").string(), "old tax");
  fs::remove_all(app_.path() / "DATA/Vorlin/CUR-data");
  app_.WriteRaw("DATA/PLU.dat", "0102");

  EXPECT_TRUE(sets_.SaveCurrentSet());
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/PLU.dat"), "0102");
  EXPECT_EQ(Unscrambled("DATA/Vorlin/CUR-data/Tax.dat"), "tax");
  EXPECT_EQ(WorkEntries(), std::vector<std::string>{});
}

TEST_F(SavedSetsTest, OptionHeadersComeForEverySelectedFileTheShippedSetHas) {
  Select({"PLU", "Msg"});
  app_.WriteScrambled("DATA/Vorlin/Opt-data/PLU.opt", "0100");
  app_.WriteScrambled("DATA/Vorlin/Opt-data/Msg.opt", "catalogue");
  app_.WriteScrambled("DATA/Vorlin/Opt-data/Tax.opt", "not selected");
  EXPECT_TRUE(sets_.RestoreOptionFiles());
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Msg.opt", "PLU.opt"}));
  EXPECT_EQ(app_.Read("DATA/PLU.opt"), "0100");
}

}  // namespace
}  // namespace vorlin
