// The month archives as files of the user's: a month linked to a file
// elsewhere goes on receiving the records there, a protected archive stays
// as protected, and what an import killed in the middle left is cleared by
// the next one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/replacement_work.h"
#include "platform/testing/folder_contents.h"
#include "rollkeep/core/file_control.h"
#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/core/tests/journal_fixture.h"

namespace rollkeep {
namespace {

namespace fs = std::filesystem;
using testing::Entry;
using testing::Records;
using testing_support::PermissionBits;

class ArchiveFilesTest : public testing::JournalTest {};

TEST_F(ArchiveFilesTest, AnImportKeepsTheArchivesLinkAndPermissionBits) {
  const struct {
    const char* link;  // the link's text as DATA/Rollkeep/2403.LNK, "" for none
    mode_t mode;
  } cases[] = {
      {"", 0600},
      {"", 0444},
      {"", 0640},
      {"../../elsewhere/2403.LNK", 0644},
      {"../../elsewhere/2403.LNK", 0600},
  };
  const auto archived = Entry(2024, 3, 1, 9, 0, 1);
  const auto imported = Entry(2024, 3, 2, 9, 0, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.link) + " " + std::to_string(c.mode));
    fs::remove_all(folder_ / "DATA/Rollkeep");
    folder_.MakeFolder("DATA/Rollkeep");
    const fs::path file =
        *c.link ? folder_ / "elsewhere/2403.LNK" : folder_ / "DATA/Rollkeep/2403.LNK";
    folder_.Write(fs::relative(file, folder_.path()).string(), Records({archived}));
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    if (*c.link)
      fs::create_symlink(c.link, folder_ / "DATA/Rollkeep/2403.LNK");

    WriteJournal(Records({imported}));
    ASSERT_TRUE(files_.ImportJournal());
    EXPECT_EQ(*platform::ReadWholeFile(file), Records({archived, imported}));
    EXPECT_EQ(PermissionBits(file), c.mode);
    EXPECT_EQ(fs::is_symlink(folder_ / "DATA/Rollkeep/2403.LNK"), *c.link != '\0');
    EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{"2403.LNK"});
  }
}

// The archive folder while an import is being killed.
fs::path killedArchiveFolder;

// Kills the process once the new archive of the month has been written
// beside the old one, before it takes its place.
void KillWhileAMonthIsReplaced(std::string_view) {
  if (!testing_support::ReplacementWorkNames(killedArchiveFolder).empty())
    ::raise(SIGKILL);
}

TEST_F(ArchiveFilesTest, WhatAKilledImportLeftIsClearedByTheNextImport) {
  const auto archived = Entry(2024, 3, 1, 9, 0, 1);
  const auto imported = Entry(2024, 3, 2, 9, 0, 2);
  WriteArchive("2403", Records({archived}));
  WriteJournal(Records({imported}));
  killedArchiveFolder = folder_ / "DATA/Rollkeep";
  const pid_t child = ::fork();
  if (child == 0) {
    platform::SetReplaceStepHook(KillWhileAMonthIsReplaced);
    files_.ImportJournal();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the import was not killed";
  ASSERT_EQ(ArchiveFolder().size(), 2u) << "the killed import's temporary file";
  EXPECT_EQ(Archive("2403"), Records({archived}));

  ASSERT_TRUE(files_.ImportJournal());
  EXPECT_EQ(Archive("2403"), Records({archived, imported}));
  EXPECT_EQ(ArchiveFolder(), std::vector<std::string>{"2403.LNK"});
}

}  // namespace
}  // namespace rollkeep
