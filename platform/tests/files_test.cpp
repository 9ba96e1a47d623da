#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <functional>

#include "platform/replacement_work.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/killed_at_step.h"
#include "platform/testing/permission_scopes.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_dir.h"
#include "platform/testing/unwritable_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::EntryNames;
using testing_support::LeaveTemporaryFilesOf;
using testing_support::PermissionBits;
using testing_support::TempDir;

TEST(Files, ReadWriteAndAppendWholeFiles) {
  TempDir dir;
  const std::string binary("a\0b\r\n\xFF", 6);
  ASSERT_TRUE(WriteWholeFile(dir / "f.bin", binary));
  EXPECT_EQ(ReadWholeFile(dir / "F.BIN"), binary);
  ASSERT_TRUE(AppendToFile(dir / "f.bin", "z"));
  EXPECT_EQ(dir.Read("f.bin"), binary + "z");
  EXPECT_FALSE(ReadWholeFile(dir / "missing"));
  EXPECT_FALSE(WriteWholeFile(dir / "no/such/folder/f", "x"));
}

TEST(Files, WritingKeepsTheNameOfAFileOfAnotherCase) {
  TempDir dir;
  dir.Write("Dept.FDS", "old");
  ASSERT_TRUE(WriteWholeFile(dir / "dept.fds", "new"));
  EXPECT_EQ(dir.Read("Dept.FDS"), "new");
  EXPECT_FALSE(dir.Exists("dept.fds"));
}

TEST(Files, ReplacesAtomicallyAndLeavesNoTemporaryFile) {
  TempDir dir;
  dir.Write("set.dat", "old");
  ASSERT_TRUE(ReplaceFileAtomically(dir / "SET.DAT", "new"));
  EXPECT_EQ(dir.Read("set.dat"), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(ReplaceFileAtomically(dir / "missing/x", "y"));
}

TEST(Files, AStreamingReplacementDroppedBeforeCommitLeavesTheTargetAlone) {
  TempDir dir;
  dir.Write("set.dat", "old");
  {
    ReplacingFileWriter writer(dir / "SET.DAT");
    ASSERT_TRUE(writer.IsOpen());
    ASSERT_TRUE(writer.Write("half"));
  }
  EXPECT_EQ(dir.Read("set.dat"), "old");
  {
    ReplacingFileWriter writer(dir / "SET.DAT");
    ASSERT_TRUE(writer.Write("ne") && writer.Write("w"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_FALSE(writer.Commit());
  }
  EXPECT_EQ(dir.Read("set.dat"), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(ReplacingFileWriter(dir / "missing/x").IsOpen());
}

// A caller that goes on after a failed write (a full disk) cannot put the
// short file in place.
TEST(Files, AStreamingReplacementWithAFailedWriteNeverCommits) {
  TempDir dir;
  dir.Write("set.dat", "old");
  ReplacingFileWriter writer(dir / "set.dat");
  ASSERT_TRUE(writer.Write("first"));
  {
    testing_support::ScopedFileSizeLimit limit(8);
    EXPECT_FALSE(writer.Write("second part"));
  }
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(writer.failure().error, std::make_error_code(std::errc::file_too_large));
  EXPECT_EQ(dir.Read("set.dat"), "old");
  EXPECT_EQ(EntryNames(dir.path()), std::vector<std::string>{"set.dat"});
}

TEST(Files, AReaderFillsEachPieceUntilTheEnd) {
  TempDir dir;
  dir.Write("data.bin", "0123456789");
  FileReader reader(dir / "DATA.BIN");
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.Size(), 10u);
  char piece[4];
  std::string read;
  for (const std::size_t expected : {4u, 4u, 2u, 0u}) {
    const auto got = reader.Read(piece);
    ASSERT_EQ(got, expected);
    read.append(piece, *got);
  }
  EXPECT_EQ(read, "0123456789");
  EXPECT_FALSE(FileReader(dir / "missing").IsOpen());
  EXPECT_FALSE(FileReader(dir / "missing").Read(piece));
  // A folder opens but cannot be read.
  EXPECT_FALSE(FileReader(dir.path()).Read(piece));
  // A named pipe with no writer is no file, and waits for none.
  ASSERT_EQ(::mkfifo((dir / "pipe.bin").c_str(), 0644), 0);
  EXPECT_FALSE(FileReader(dir / "pipe.bin").IsOpen());
  EXPECT_EQ(ReadWholeFile(dir / "pipe.bin"), std::nullopt);
}

TEST(Files, AStreamingReplacementOverwritesWhatItWroteBeforeGoingOn) {
  TempDir dir;
  ReplacingFileWriter writer(dir / "set.dat");
  ASSERT_TRUE(writer.Write("????body"));
  ASSERT_TRUE(writer.WriteAt(0, "HEAD"));
  ASSERT_TRUE(writer.Write("+tail"));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(dir.Read("set.dat"), "HEADbody+tail");
  EXPECT_FALSE(writer.WriteAt(0, "x"));  // committed: nothing is open any more
}

TEST(Files, DeletesQuietlyAndProbes) {
  TempDir dir;
  dir.Write("A.txt", "");
  dir.MakeFolder("Sub");
  EXPECT_TRUE(IsFile(dir / "a.TXT"));
  EXPECT_TRUE(IsFolder(dir / "sub"));
  EXPECT_FALSE(IsFile(dir / "sub"));
  DeleteFileQuietly(dir / "a.txt");
  DeleteFileQuietly(dir / "a.txt");
  DeleteFileQuietly(dir / "sub");  // folders are not files: left alone
  EXPECT_FALSE(dir.Exists("A.txt"));
  EXPECT_TRUE(dir.Exists("Sub"));
}

// A quiet removal takes a file or a link (never what the link names), and
// leaves whatever else stands under the name as it is.
TEST(Files, DeletingQuietlyLeavesWhatIsNoFile) {
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    SCOPED_TRACE(kind.name);
    TempDir dir;
    if (!kind.make(dir / "logo0002.bmp"))
      continue;  // a device file, where only root makes one
    fs::create_symlink("logo0002.bmp", dir / "logo0003.bmp");
    DeleteFileQuietly(dir / "logo0002.bmp");
    DeleteFileQuietly(dir / "logo0003.bmp");
    EXPECT_TRUE(testing_support::IsStillInTheWay(dir / "logo0002.bmp", kind));
    EXPECT_EQ(EntryNames(dir.path()), std::vector<std::string>{"logo0002.bmp"});
  }
}

// The entries of what DeleteFileInEveryCase left, by name, with why.
std::vector<std::pair<std::string, std::error_code>> Left(const std::vector<FileFailure>& left) {
  std::vector<std::pair<std::string, std::error_code>> named;
  for (const FileFailure& failure : left)
    named.emplace_back(failure.path.filename().string(), failure.error);
  return named;
}

// Names that differ only in case all go, so that no lookup finds one
// afterwards; every other name stays, and what could not be removed is told,
// as it is named on disk.
TEST(Files, DeletesAFileInEveryCase) {
  TempDir dir;
  for (const char* name : {"error.txt", "ERROR.TXT", "Error.Txt"})
    dir.Write(std::string("Comm/") + name, "old");
  dir.Write("Comm/error.txt.bak", "the user's");
  EXPECT_EQ(Left(DeleteFileInEveryCase(dir / "comm/Error.TXT")), Left({}));
  EXPECT_EQ(EntryNames(dir / "Comm"), std::vector<std::string>{"error.txt.bak"});

  // A folder that cannot be listed still loses the name as given.
  dir.Write("Comm/error.txt", "old");
  {
    const testing_support::ScopedUnreadableFolder unlisted(dir / "Comm");
    if (unlisted.unreadable()) {
      EXPECT_EQ(Left(DeleteFileInEveryCase(dir / "Comm/error.txt")), Left({}));
      EXPECT_FALSE(fs::exists(dir / "Comm/error.txt"));
    }
  }

  dir.Write("Comm/error.txt", "old");
  dir.Write("Comm/ERROR.TXT", "old");
  const testing_support::ScopedUnwritableFolder locked(dir / "Comm");
  if (!locked.unwritable())
    GTEST_SKIP() << "the folder could not be made unwritable";
  const std::vector<FileFailure> left = DeleteFileInEveryCase(dir / "Comm/error.txt");
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].path, dir / "Comm/ERROR.TXT");
  EXPECT_EQ(left[1].path, dir / "Comm/error.txt");
  for (const FileFailure& failure : left) {
    EXPECT_TRUE(failure.error == std::errc::permission_denied ||
                failure.error == std::errc::read_only_file_system)
        << failure.error.message();
  }
}

// An entry under the name that is no file is never removed (a folder keeps
// its files), and is told with what it is, beside the files that did go; a
// link goes itself, never what it names.
TEST(Files, DeletingAFileInEveryCaseLeavesWhatIsNoFileAndSaysWhatItIs) {
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    SCOPED_TRACE(kind.name);
    TempDir dir;
    dir.Write("Comm/error.txt", "old");
    dir.Write("Comm/elsewhere.txt", "named by a link");
    fs::create_symlink("elsewhere.txt", dir / "Comm/Error.txt");
    if (!kind.make(dir / "Comm/ERROR.TXT"))
      continue;  // a device file, where only root makes one
    EXPECT_EQ(Left(DeleteFileInEveryCase(dir / "Comm/error.txt")),
              Left({{dir / "Comm/ERROR.TXT", kind.error}}));
    EXPECT_TRUE(testing_support::IsStillInTheWay(dir / "Comm/ERROR.TXT", kind));
    EXPECT_EQ(EntryNames(dir / "Comm"), (std::vector<std::string>{"ERROR.TXT", "elsewhere.txt"}));
    EXPECT_EQ(dir.Read("Comm/elsewhere.txt"), "named by a link");
  }
}

// A copy that fails says why: a full disk as such, whichever write ran short
// (the caller tells the user the disk has no room, not an I/O error).
TEST(Files, ACopyTellsAFullDiskAndAMissingSource) {
  TempDir dir;
  std::error_code error;
  EXPECT_FALSE(CopyWholeFile(dir / "none.bin", dir / "copy.bin", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);

  std::string whyNot;
  const auto disk = testing_support::SmallFileSystem::Mount(dir / "small", 256 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  const auto big = dir.Write("big.bin", std::string(200 * 1024, 'b'));
  ASSERT_TRUE(disk->FillLeaving(64 * 1024));
  error.clear();
  EXPECT_FALSE(CopyWholeFile(big, dir / "small/big.bin", error));
  EXPECT_EQ(error, std::errc::no_space_on_device);
  disk->Unfill();
  EXPECT_TRUE(CopyWholeFile(big, dir / "small/big.bin", error));
  EXPECT_EQ(dir.Read("small/big.bin"), std::string(200 * 1024, 'b'));
}

// A replacement or copy that fails names the file it failed on and says why:
// the target on a full disk or with a folder in its place, the source of a
// copy that cannot be read.
TEST(Files, AFailedReplacementOrCopyNamesTheFileAndTheReason) {
  TempDir dir;
  std::string whyNot;
  const auto disk = testing_support::SmallFileSystem::Mount(dir / "small", 256 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  const std::string big(100 * 1024, 'b');
  dir.MakeFolder("small/folder.dat");
  ASSERT_TRUE(disk->FillLeaving(64 * 1024));
  const struct {
    const char* name;
    std::function<bool(FileFailure&)> fail;
    fs::path path;
    std::errc error;
  } cases[] = {
      {"full disk",
       [&](FileFailure& f) { return ReplaceFileAtomically(dir / "small/a.dat", big, f); },
       dir / "small/a.dat", std::errc::no_space_on_device},
      {"folder in place",
       [&](FileFailure& f) { return ReplaceFileAtomically(dir / "small/folder.dat", "x", f); },
       dir / "small/folder.dat", std::errc::is_a_directory},
      {"copy onto a full disk",
       [&](FileFailure& f) {
         return CopyWholeFile(dir.Write("big.bin", big), dir / "small/big.bin", f);
       },
       dir / "small/big.bin", std::errc::no_space_on_device},
      {"copy of nothing",
       [&](FileFailure& f) { return CopyWholeFile(dir / "none.bin", dir / "small/none.bin", f); },
       dir / "none.bin", std::errc::no_such_file_or_directory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileFailure failure;
    EXPECT_FALSE(c.fail(failure));
    EXPECT_EQ(failure.path, c.path);
    EXPECT_EQ(failure.error, c.error);
  }
  EXPECT_EQ(EntryNames(dir / "small"),
            (std::vector<std::string>{".filler", "big.bin", "folder.dat"}));
}

// An entry in the way at the exact name a file is written to is refused and
// named with what it is, and stays as it was, whether it was there when the
// writer opened or came before the commit; so is one at the end of a link,
// the failure naming the link as the user knows it and where it leads.
TEST(Files, AReplacementRefusesAnEntryThatIsNoFileAndLeavesIt) {
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    for (const bool beforeTheCommit : {false, true}) {
      for (const bool throughALink : {false, true}) {
        SCOPED_TRACE(std::string(kind.name) + (beforeTheCommit ? ", made before the commit" : "") +
                     (throughALink ? ", through a link" : ""));
        TempDir dir;
        const fs::path entry = dir / "UserData/2403.LNK";
        const fs::path target = throughALink ? dir / "DATA/2403.LNK" : entry;
        dir.MakeFolder("UserData");
        dir.MakeFolder("DATA");
        if (throughALink)
          fs::create_symlink(entry, target);
        if (!beforeTheCommit && !kind.make(entry))
          continue;  // a device file, where only root makes one
        FileFailure failure;
        {
          ReplacingFileWriter writer(target);
          if (beforeTheCommit) {
            ASSERT_TRUE(writer.IsOpen());
            ASSERT_TRUE(writer.Write("new content"));
            if (!kind.make(entry))
              continue;  // a device file, where only root makes one
            EXPECT_FALSE(writer.Commit());
          } else {
            EXPECT_FALSE(writer.IsOpen());
            EXPECT_FALSE(writer.Write("new content"));
            EXPECT_FALSE(writer.Commit());
          }
          failure = writer.failure();
        }
        const fs::path linkTarget = throughALink ? entry : fs::path();
        EXPECT_EQ(failure.path, target);
        EXPECT_EQ(failure.linkTarget, linkTarget);
        EXPECT_EQ(failure.error, kind.error);
        EXPECT_TRUE(testing_support::IsStillInTheWay(entry, kind));
        EXPECT_EQ(testing_support::ReplacementWorkNames(dir / "UserData"),
                  std::vector<std::string>{});
        // The whole-content form says the same.
        EXPECT_FALSE(ReplaceFileAtomically(target, "new content", failure));
        EXPECT_EQ(failure.path, target);
        EXPECT_EQ(failure.linkTarget, linkTarget);
        EXPECT_EQ(failure.error, kind.error);
        EXPECT_TRUE(testing_support::IsStillInTheWay(entry, kind));
      }
    }
  }
}

// Every whole-file write (and every open for one) refuses at once what
// stands at its name and is no file, a named pipe without a reader among
// them, which a plain open would wait on for ever: nothing is written, the
// entry stays as it was, and the failure names the file as the user knows it
// and what it is; through a link, also where the link leads.
TEST(Files, AWholeFileWriteRefusesAnEntryThatIsNoFileAtOnce) {
  // What each form tells of the refusal.
  enum class Told { kNothing, kWhy, kFileAndWhy };
  const struct {
    const char* name;
    std::function<bool(const fs::path&, FileFailure&)> write;
    Told told;
  } writes[] = {
      {"WriteWholeFile",
       [](const fs::path& at, FileFailure& f) { return WriteWholeFile(at, "new", f); },
       Told::kFileAndWhy},
      {"WriteWholeFile, error code",
       [](const fs::path& at, FileFailure& f) { return WriteWholeFile(at, "new", f.error); },
       Told::kWhy},
      {"AppendToFile", [](const fs::path& at, FileFailure&) { return AppendToFile(at, "new"); },
       Told::kNothing},
      {"CopyWholeFile",
       [](const fs::path& at, FileFailure& f) {
         const TempDir source;
         return CopyWholeFile(source.Write("picture.bmp", "new"), at, f);
       },
       Told::kFileAndWhy},
      {"OpenFile to write",
       [](const fs::path& at, FileFailure& f) {
         return OpenFile(at, FileAccess::kWrite, f).valid();
       },
       Told::kFileAndWhy},
      {"OpenFile to read and write",
       [](const fs::path& at, FileFailure& f) {
         return OpenFile(at, FileAccess::kReadWrite, f).valid();
       },
       Told::kFileAndWhy},
      {"OpenFile to read",
       [](const fs::path& at, FileFailure& f) {
         return OpenFile(at, FileAccess::kRead, f).valid();
       },
       Told::kFileAndWhy},
  };
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    for (const bool throughALink : {false, true}) {
      for (const auto& write : writes) {
        const std::string what = std::string(write.name) + " at " + std::string(kind.name) +
                                 (throughALink ? ", through a link" : "");
        SCOPED_TRACE(what);
        TempDir dir;
        const fs::path entry = dir.MakeFolder("TEMP") / "COMMAND1.CMD";
        const fs::path named = throughALink ? dir.MakeFolder("DATA") / "2403.LNK" : entry;
        if (!kind.make(entry))
          continue;  // a device file, where only root makes one
        if (throughALink)
          fs::create_symlink(entry, named);
        FileFailure failure;
        {
          const testing_support::ScopedDeadline deadline(what);
          EXPECT_FALSE(write.write(named, failure));
        }
        if (write.told != Told::kNothing) {
          EXPECT_EQ(failure.error, kind.error);
        }
        if (write.told == Told::kFileAndWhy) {
          EXPECT_EQ(failure.path, named);
          EXPECT_EQ(failure.linkTarget, throughALink ? entry : fs::path());
        }
        EXPECT_TRUE(testing_support::IsStillInTheWay(entry, kind));
        if (throughALink) {
          EXPECT_EQ(fs::read_symlink(named), entry);
        }
      }
    }
  }
}

// "ln -s /dev/null" at a file's name: the failure names the file and that
// its link leads to a device file, whose place no write takes.
TEST(Files, AWriteThroughALinkToADeviceNamesTheLinkAndWhereItLeads) {
  TempDir dir;
  const fs::path link = dir.MakeFolder("DATA") / "2403.LNK";
  fs::create_symlink("/dev/null", link);
  FileFailure failure;
  EXPECT_FALSE(WriteWholeFile(dir / "DATA/2403.lnk", "new", failure));
  EXPECT_EQ(failure.path, link);
  EXPECT_EQ(failure.linkTarget, "/dev/null");
  EXPECT_EQ(failure.error, EntryError::kDevice);
  failure = {};
  EXPECT_FALSE(ReplaceFileAtomically(link, "new", failure));
  EXPECT_EQ(failure.path, link);
  EXPECT_EQ(failure.linkTarget, "/dev/null");
  EXPECT_EQ(failure.error, EntryError::kDevice);
  EXPECT_EQ(fs::read_symlink(link), "/dev/null");
  EXPECT_EQ(EntryNames(dir / "DATA"), std::vector<std::string>{"2403.LNK"});
}

// A month archive linked elsewhere goes on receiving the records there, and a
// replaced file is as readable and writable as it was.
TEST(Files, AReplacementKeepsTheLinkAndThePermissionBitsOfWhatItReplaces) {
  const struct {
    const char* link;  // the link's text in "DATA", "" for no link
    const char* file;  // where the content lives, below the folder
    mode_t mode;
  } cases[] = {
      {"", "DATA/2612.LNK", 0600},
      {"", "DATA/2612.LNK", 0444},
      {"", "DATA/2612.LNK", 0640},
      {"../elsewhere/2612.LNK", "elsewhere/2612.LNK", 0644},
      {"../elsewhere/2612.LNK", "elsewhere/2612.LNK", 0600},
      {"2612.chain", "elsewhere/2612.LNK", 0600},  // a link to a link
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.link) + " " + c.file);
    TempDir dir;
    dir.MakeFolder("DATA");
    dir.Write(c.file, "old");
    ASSERT_EQ(::chmod((dir / c.file).c_str(), c.mode), 0);
    if (*c.link)
      fs::create_symlink(c.link, dir / "DATA/2612.LNK");
    if (std::string_view(c.link) == "2612.chain")
      fs::create_symlink("../elsewhere/2612.LNK", dir / "DATA/2612.chain");

    ASSERT_TRUE(ReplaceFileAtomically(dir / "DATA/2612.lnk", "new"));
    EXPECT_EQ(dir.Read(c.file), "new");
    EXPECT_EQ(PermissionBits(dir / c.file), c.mode);
    if (*c.link) {
      ASSERT_TRUE(fs::is_symlink(dir / "DATA/2612.LNK"));
      EXPECT_EQ(fs::read_symlink(dir / "DATA/2612.LNK"), c.link);
    }
    for (const std::string& name : EntryNames(dir / "DATA"))
      EXPECT_FALSE(IsReplacementWorkName(name)) << name;
  }
}

TEST(Files, ALinkToNothingGetsItsFileAndALoopOfLinksIsNotReplaced) {
  TempDir dir;
  dir.MakeFolder("elsewhere");
  fs::create_symlink("../elsewhere/SET.DAT", dir.MakeFolder("DATA") / "SET.DAT");
  ASSERT_TRUE(ReplaceFileAtomically(dir / "DATA/SET.DAT", "new"));
  EXPECT_EQ(dir.Read("elsewhere/SET.DAT"), "new");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(PermissionBits(dir / "elsewhere/SET.DAT"), 0644 & ~mask) << "a new file";

  fs::create_symlink("B", dir / "DATA/A");
  fs::create_symlink("A", dir / "DATA/B");
  EXPECT_FALSE(ReplacingFileWriter(dir / "DATA/A").IsOpen());
  EXPECT_TRUE(fs::is_symlink(dir / "DATA/A"));
  EXPECT_TRUE(fs::is_symlink(dir / "DATA/B"));
}

// What a killed writer left goes when the folder is next written to; what a
// running writer (here another open writer, as a second program's would be)
// is writing stays, and so does every entry that is not a temporary file of
// the suite's own: a user's names of that look without the suite's mark, and
// folders, which no file writer leaves (as beside an archive linked into a
// user's folder).
TEST(Files, TemporaryFilesOfKilledWritersGoAtTheNextReplacementButNotThoseBeingWritten) {
  TempDir dir;
  const fs::path folder = dir.MakeFolder("Rollkeep");
  dir.Write("Rollkeep/2612.LNK", "old");
  LeaveTemporaryFilesOf(folder / "2612.LNK", folder / "2611.LNK");
  const std::vector<std::string> users = {".~notes", ".~notes.txt", ".~photos.2026",
                                          ".~report.txt.20261214", ".~x.qrm910-7"};
  dir.Write("Rollkeep/.~notes", "mine");
  dir.Write("Rollkeep/.~notes.txt", "mine");
  dir.Write("Rollkeep/.~report.txt.20261214", "mine");
  dir.Write("Rollkeep/.~photos.2026/cat.jpg", "mine");
  dir.Write("Rollkeep/.~x.qrm910-7/kept.txt", "a folder: no file writer's");
  ASSERT_EQ(EntryNames(folder).size(), 8u) << "two leftovers";

  ReplacingFileWriter running(folder / "2701.LNK");
  ASSERT_TRUE(running.Write("being written"));
  ASSERT_TRUE(ReplaceFileAtomically(folder / "2612.LNK", "new"));
  std::vector<std::string> names = EntryNames(folder);
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[0], ".~2701.LNK.qrm910-" + names[0].substr(names[0].rfind('-') + 1));
  EXPECT_TRUE(IsReplacementWorkName(names[0]));
  EXPECT_EQ(std::vector(names.begin() + 1, names.end() - 1), users);
  EXPECT_EQ(names.back(), "2612.LNK");

  ASSERT_TRUE(running.Commit());
  names = EntryNames(folder);
  EXPECT_EQ(std::vector(names.begin(), names.end() - 2), users);
  EXPECT_EQ(dir.Read("Rollkeep/2701.LNK"), "being written");
  EXPECT_EQ(dir.Read("Rollkeep/.~photos.2026/cat.jpg"), "mine");
  EXPECT_EQ(dir.Read("Rollkeep/.~report.txt.20261214"), "mine");
}

// A folder whose entries cannot be flushed (it cannot be opened for reading)
// fails the commit, though the rename went through: the old file is put
// back, and a new file is taken away again.
TEST(Files, ACommitWhoseFolderCannotBeFlushedFailsAndLeavesTheFolderAsItWas) {
  TempDir dir;
  dir.Write("DATA/2612.LNK", "old");
  {
    testing_support::ScopedUnreadableFolder unreadable(dir / "DATA");
    if (!unreadable.unreadable())
      GTEST_SKIP() << "the folder stays readable here";
    for (const char* name : {"2612.LNK", "2701.LNK"}) {
      SCOPED_TRACE(name);
      ReplacingFileWriter writer(dir / "DATA" / name);
      ASSERT_TRUE(writer.IsOpen());
      ASSERT_TRUE(writer.Write("new"));
      EXPECT_FALSE(writer.Commit());
    }
    // Not flushed by choice: nothing to report.
    ReplacingFileWriter work(dir / "DATA/work.tmp", ReplaceFlush::kNever);
    ASSERT_TRUE(work.Write("work") && work.Commit());
  }
  EXPECT_EQ(EntryNames(dir / "DATA"), (std::vector<std::string>{"2612.LNK", "work.tmp"}));
  EXPECT_EQ(dir.Read("DATA/2612.LNK"), "old");
}

// A bare name (a PDF file named "report.pdf") lies in the current folder,
// which is flushed and swept as any other; a link there too.
TEST(Files, AReplacementOfABareNameIsPutInTheCurrentFolder) {
  TempDir dir;
  dir.Write("old.pdf", "old");
  dir.Write(".~old.pdf.qrm910-12345", "left by a killed writer");
  fs::create_symlink("linked.pdf", dir / "link.pdf");
  const testing_support::ScopedCurrentFolder here(dir.path());
  for (const char* name : {"old.pdf", "new.pdf", "link.pdf"}) {
    SCOPED_TRACE(name);
    FileFailure failure;
    EXPECT_TRUE(ReplaceFileAtomically(name, name, failure));
    EXPECT_FALSE(failure) << failure.path << ": " << failure.error.message();
  }
  EXPECT_EQ(dir.Read("old.pdf"), "old.pdf");
  EXPECT_EQ(dir.Read("new.pdf"), "new.pdf");
  EXPECT_EQ(dir.Read("linked.pdf"), "link.pdf");
  EXPECT_TRUE(fs::is_symlink(dir / "link.pdf"));
  EXPECT_EQ(EntryNames(dir.path()),
            (std::vector<std::string>{"link.pdf", "linked.pdf", "new.pdf", "old.pdf"}));
  // A failure names the file as it was named.
  ASSERT_TRUE(fs::create_directory(dir / "folder.pdf"));
  FileFailure failure;
  EXPECT_FALSE(ReplaceFileAtomically("folder.pdf", "x", failure));
  EXPECT_EQ(failure.path, "folder.pdf");
  EXPECT_EQ(failure.linkTarget, fs::path());
}

TEST(Files, ReplacementWorkNames) {
  const struct {
    const char* name;
    bool work;
  } cases[] = {
      {".~2612.LNK.qrm910-123", true},
      {".~09_30.qrm910-4000000000", true},
      {".~09_30.qrm910-new", true},
      {".~09_30.qrm910-old", true},
      {".~x.qrm910-1", true},
      {".~.qrm910-1", false},
      {".~09_30.qrm910-", false},
      {".~09_30.qrm910-12a", false},
      {".~09_30.qrm910-w", false},
      {".~09_30.qrm910new", false},
      {".~09_30.QRM910-1", false},
      // Earlier versions' names, and a user's that look like them.
      {".~2612.LNK.123", false},
      {".~09_30.new", false},
      {".~09_30.old", false},
      {".~report.txt.20261214", false},
      {".~notes", false},
      {".~notes.txt", false},
      {"2612.LNK", false},
      {"~2612.LNK.qrm910-1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsReplacementWorkName(c.name), c.work) << c.name;
}

}  // namespace
}  // namespace platform
