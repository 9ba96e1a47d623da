// Stored data whose name is as long as a name may be (255 bytes): the work
// names beside it fit whatever the name's length, stay the suite's own for
// every clean-up of leftovers, and keep two long names with the same
// beginning apart; names of ordinary lengths stay whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/replacement_work.h"
#include "platform/replacing_folder.h"
#include "platform/testing/cut_swap.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/killed_at_step.h"
#include "platform/testing/step_action.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::EntryNames;
using testing_support::ReplacementWorkNames;
using testing_support::TempDir;
using testing_support::WriteFolderContents;
using Tree = testing_support::FolderTree;
using Swap = ReplacingFolder::Swap;

constexpr std::size_t kNameMax = 255;

// The lengths of target names: an ordinary one, the longest whose every
// work name stands whole, and longer ones up to the longest a name may be.
constexpr std::size_t kLengths[] = {100, 235, 236, 250, 255};

// A name of exactly size bytes that begins with start.
std::string NameOfSize(std::size_t size, std::string_view start = "") {
  std::string name(start);
  name.resize(size, 'r');
  return name;
}

Tree Contents(const fs::path& folder) {
  return testing_support::FolderContents(folder, testing_support::SubFolders::kLeftOut);
}

// Whether bytes are whole UTF-8 characters.
bool IsWholeUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead & 0xC0) == 0x80 || i + size > bytes.size())
      return false;
    for (std::size_t k = 1; k < size; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
        return false;
    }
    i += size;
  }
  return true;
}

// Every work name, with the longest number a numbered one can have: it fits,
// is the suite's own, stands whole where the whole fits, and else keeps the
// name's beginning in whole characters.
TEST(LongNames, EveryWorkNameFitsAndNamesThatFitStayWhole) {
  const std::string numbered = ".qrm910-4294967295";
  const std::string suffixes[] = {numbered, ".qrm910-7", std::string(replacement::kFreshSuffix),
                                  std::string(replacement::kOldSuffix),
                                  std::string(replacement::kNameSuffix)};
  std::vector<std::string> names;
  for (const std::size_t length : kLengths)
    names.push_back(NameOfSize(length, "20261214_"));
  // Japanese names, three bytes a character, cut at every place in one.
  for (const std::string_view lead : {"", "a", "ab"}) {
    std::string name(lead);
    while (name.size() + 3 <= kNameMax)
      name += "売";
    names.push_back(name);
  }
  const fs::path folder = "/data/DATA";
  for (const std::string& name : names) {
    for (const std::string& suffix : suffixes) {
      SCOPED_TRACE(std::to_string(name.size()) + " bytes, " + suffix);
      const std::string work = replacement::WorkPath(folder / name, suffix).filename().string();
      EXPECT_LE(work.size(), kNameMax);
      EXPECT_TRUE(IsReplacementWorkName(work));
      EXPECT_TRUE(work.ends_with(suffix));
      if (2 + name.size() + suffix.size() <= kNameMax) {
        EXPECT_EQ(work, ".~" + name + suffix);
        continue;
      }
      const std::size_t kept = work.rfind('~') - 2;
      EXPECT_GE(kept, 200u);
      EXPECT_EQ(work.substr(2, kept), name.substr(0, kept));
      EXPECT_TRUE(IsWholeUtf8(work)) << work;
    }
  }
  // Two long names that differ only at their end.
  const std::string shared(250, 's');
  EXPECT_NE(replacement::WorkPath(folder / (shared + "01234"), numbered),
            replacement::WorkPath(folder / (shared + "01235"), numbered));
  EXPECT_NE(replacement::SwapStem(folder / (shared + "01234")),
            replacement::SwapStem(folder / (shared + "01235")));
}

// The replacement of a stored file, again and again as each print of a PDF
// is (a new random number each time), and of a stored folder by either way
// of swapping, at each length of the target's name: every one commits, its
// work names are the suite's own while it works and gone after it.
TEST(LongNames, StoredFilesAndFoldersOfEveryNameLengthAreReplaced) {
  for (const std::size_t length : kLengths) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    const std::string name = NameOfSize(length);
    TempDir dir;
    const fs::path folder = dir.MakeFolder("DATA");
    std::vector<std::string> seen;
    const testing_support::ScopedStepAction look([&](std::string_view) {
      for (const std::string& work : ReplacementWorkNames(folder)) {
        if (std::find(seen.begin(), seen.end(), work) == seen.end())
          seen.push_back(work);
      }
    });
    for (int print = 0; print < 6; ++print) {
      SCOPED_TRACE(print);
      const std::string content = "print " + std::to_string(print);
      FileFailure failure;
      EXPECT_TRUE(ReplaceFileAtomically(folder / name, content, failure))
          << failure.error.message();
      EXPECT_EQ(ReadWholeFile(folder / name), content);
    }
    ASSERT_FALSE(seen.empty());
    for (const std::string& work : seen) {
      if (length <= 235) {
        EXPECT_TRUE(work.starts_with(".~" + name + ".qrm910-")) << work;
      }
    }
    EXPECT_EQ(EntryNames(folder), std::vector<std::string>{name});

    const fs::path stored = folder / ("s" + name.substr(1));
    for (const Swap swap : {Swap::kExchange, Swap::kTwoRenames}) {
      SCOPED_TRACE(swap == Swap::kExchange ? "exchange" : "two renames");
      for (const char* content : {"first", "second"}) {
        ReplacingFolder replacing(stored, ReplacingFolder::Start::kOldFiles, swap);
        ASSERT_TRUE(replacing.IsOpen()) << replacing.failure().error.message();
        ASSERT_TRUE(WriteWholeFile(replacing.work() / "A.DAT", content));
        EXPECT_TRUE(replacing.Commit()) << replacing.failure().error.message();
        EXPECT_EQ(Contents(stored), (Tree{{"A.DAT", content}}));
      }
    }
    EXPECT_EQ(EntryNames(folder), (std::vector<std::string>{name, stored.filename().string()}));
  }
}

// Temporary files of killed writers with long names go at the next
// replacement in their folder, as any other.
TEST(LongNames, TemporaryFilesOfKilledWritersWithLongNamesGo) {
  TempDir dir;
  const fs::path folder = dir.MakeFolder("PDF");
  const std::string shared(240, 'p');
  const fs::path first = folder / (shared + std::string(15, 'a'));
  const fs::path second = folder / (shared + std::string(15, 'b'));
  testing_support::LeaveTemporaryFilesOf(first, second);
  ASSERT_EQ(ReplacementWorkNames(folder).size(), 2u);

  ASSERT_TRUE(ReplaceFileAtomically(folder / "report.pdf", "whole"));
  EXPECT_EQ(EntryNames(folder), std::vector<std::string>{"report.pdf"});
}

// Swaps of two long folders whose names begin alike, both cut between their
// renames: each is finished under its own name. One whose note of its name
// is lost is left as it is, its target unknown, rather than put under a name
// that is not its own.
TEST(LongNames, SwapsCutBetweenTheirRenamesFindTheirOwnNames) {
  TempDir dir;
  const fs::path folder = dir.MakeFolder("DATA");
  const std::string shared(240, 's');
  const std::string first = shared + std::string(15, '1');
  const std::string second = shared + std::string(15, '2');
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(folder / first, {{"A.DAT", "new 1"}},
                                                          {{"A.DAT", "old 1"}}));
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(folder / second, {{"A.DAT", "new 2"}},
                                                          {{"A.DAT", "old 2"}}));
  EXPECT_EQ(ReplacementWorkNames(folder).size(), 6u) << "two folders and a note each";
  RecoverInterruptedReplacements(folder);
  EXPECT_EQ(Contents(folder / first), (Tree{{"A.DAT", "new 1"}}));
  EXPECT_EQ(Contents(folder / second), (Tree{{"A.DAT", "new 2"}}));
  EXPECT_EQ(EntryNames(folder), (std::vector<std::string>{first, second}));

  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(folder / first, {{"A.DAT", "newer"}},
                                                          {{"A.DAT", "new 1"}}));
  fs::remove(replacement::WorkPath(folder / first, replacement::kNameSuffix));
  const std::vector<std::string> cut = EntryNames(folder);
  RecoverInterruptedReplacements(folder);
  EXPECT_EQ(EntryNames(folder), cut);
  EXPECT_EQ(Contents(testing_support::SwapFoldersOf(folder / first).fresh),
            (Tree{{"A.DAT", "newer"}}));
}

}  // namespace
}  // namespace platform
