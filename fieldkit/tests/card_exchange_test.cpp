/*
 * Tests the SD-card exchange exports, CardFolderBatch, FindCardFolder, CopyFileConverted and the
 * probes on real folders below a TempDir. The table-driven test builds a card tree and a PC tree,
 * points QRM910_DRIVES at the drives the card search may see, runs one export and then compares
 * every file below the TempDir against the files it started with plus the listed changes, so any
 * stray file fails a case. The other tests cover argument checks, the drive search order, the
 * all-or-nothing batch on a full or stuck card, finishing a card write cut between renames, and
 * the naming of failures.
 */
#include "fieldkit/card_exchange.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fieldkit/converted_copy.h"
#include "fieldkit/fieldkit.h"
#include "fieldkit/probes.h"
#include "platform/testing/cut_swap.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/stuck_folder.h"
#include "platform/testing/temp_dir.h"

namespace fieldkit {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Every file below a folder: relative path -> content.
using Tree = std::map<std::string, std::string>;

// Marks a file in Case::changes as expected to be deleted; it works because no case gives a file
// this text as its content.
constexpr char kGone[] = "<gone>";

// Lists regular files only, keyed by their relative path with "/" separators so the keys match the
// case tables; folders, empty or not, never show up, so a folder the export leaves behind does not
// count.
Tree ReadTree(const TempDir& dir) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (entry.is_regular_file()) {
      const std::string relative = entry.path().lexically_relative(dir.path()).generic_string();
      tree[relative] = dir.Read(relative);
    }
  }
  return tree;
}

// Replaces every occurrence, searching again after the inserted text, so a replacement that
// contains from does not loop; Replace("{root}/pc", "{root}", "/tmp/x") gives "/tmp/x/pc".
std::string Replace(std::string text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

enum class Call { kGet, kGetSelDrv, kSet, kSetSelDrv };

// first and second are passed in the export's own order: for the Get calls the card name and then
// the PC base, for the Set calls the PC base and then the card name. drive reaches only the SelDrv
// exports.
int32_t CallExport(Call call, const std::string& first, const std::string& second,
                   const std::string& drive) {
  switch (call) {
    case Call::kGet:
      return GetFileFromSDCard(first.c_str(), second.c_str());
    case Call::kGetSelDrv:
      return GetFileFromSDCardSelDrv(first.c_str(), second.c_str(), drive.c_str());
    case Call::kSet:
      return SetFileToSDCard(first.c_str(), second.c_str());
    case Call::kSetSelDrv:
      return SetFileToSDCardSelDrv(first.c_str(), second.c_str(), drive.c_str());
  }
  // -1 is none of the SdCardResult values, so a Call outside the four fails whatever result a case
  // expects.
  return -1;
}

// The card's data-set folder below the drive "card", and a header line.
#define SET "card/TALVO/QRM910/SETTEI/"
// The .FDS content in every case; the tables expect it to arrive unchanged in both directions,
// while .DAT and the numbered parts are converted between binary bytes and hex text.
constexpr char kHeader[] = "010000C8000000010310081004";

// One exchange: the files before, the export called with its two names, the result it must return,
// and the exact set of files written or deleted.
struct Case {
  const char* name;
  Tree before;
  Call call;
  // Arguments; "{root}" stands for the test's folder, drive "card" is the removable drive.
  const char* first;
  const char* second;
  int32_t result;
  // A destination file of a case that fails keeps its old content, so those cases list no changes,
  // or list the old content again to make that plain.
  Tree changes;  // files written (new content) or deleted (kGone); all others stay as they were
  // Replaced like the arguments; for Get and Set it becomes the only drive in QRM910_DRIVES, for
  // the SelDrv calls it is the drive argument.
  const char* drive = "{root}/card";
  // Made before any file is written, so the card folder and the PC folder exist even when no file
  // lies in them; a case that lists its own folders can leave one out (no card folder) or spell it
  // in another case.
  std::vector<const char*> folders = {SET, "pc"};
};

// Read together, the cases fix these rules. Card binary becomes upper-case hex ("\x0A\xFF" to
// "0AFF"), and PC hex of either case becomes binary. Parts .002, .003 and so on follow .DAT only
// up to the first missing number. Destination parts with a three-digit extension beyond the new
// set are deleted, whatever their case, while other names (Dept.txt, Depth.003, Dept.03) stay. A
// folder destination receives the source's last name, but a bare source name is refused. A non-hex
// character, an odd digit count or a bad part writes no part of the set.
const Case kCases[] = {
    // Card to PC.
    {"whole set to a base path",
     {{SET "Dept.FDS", kHeader},
      {SET "Dept.DAT", "\x0A\xFF"},
      {SET "Dept.002", "\x12\x34"},
      {SET "Dept.003", "\xAB"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_OK,
     {{"pc/Dept.FDS", kHeader},
      {"pc/Dept.DAT", "0AFF"},
      {"pc/Dept.002", "1234"},
      {"pc/Dept.003", "AB"}}},
    {"whole set into a folder",
     {{SET "Dept.FDS", kHeader}, {SET "Dept.DAT", "\x0A\xFF"}, {SET "Dept.002", "\x12\x34"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc",
     SDCARD_OK,
     {{"pc/Dept.FDS", kHeader}, {"pc/Dept.DAT", "0AFF"}, {"pc/Dept.002", "1234"}}},
    {"parts stop at the first gap",
     {{SET "Dept.FDS", kHeader},
      {SET "Dept.DAT", "\x01"},
      {SET "Dept.002", "\x02"},
      {SET "Dept.004", "\x04"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_OK,
     {{"pc/Dept.FDS", kHeader}, {"pc/Dept.DAT", "01"}, {"pc/Dept.002", "02"}}},
    {"card names in other cases",
     {{"card/talvo/qrm910/settei/dept.fds", kHeader},
      {"card/talvo/qrm910/settei/DEPT.DAT", "\x01"},
      {"card/talvo/qrm910/settei/dept.002", "\x02"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_OK,
     {{"pc/Dept.FDS", kHeader}, {"pc/Dept.DAT", "01"}, {"pc/Dept.002", "02"}},
     "{root}/card",
     {"card/talvo/qrm910/settei", "pc"}},
    {"PC files of another case keep their names",
     {{SET "Dept.FDS", kHeader},
      {SET "Dept.DAT", "\x01"},
      {"pc/dept.fds", "old"},
      {"pc/DEPT.dat", "old"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/PC/dept",
     SDCARD_OK,
     {{"pc/dept.fds", kHeader}, {"pc/DEPT.dat", "01"}}},
    {"older, longer set on the PC loses its extra parts",
     {{SET "Dept.FDS", kHeader},
      {SET "Dept.DAT", "\x01"},
      {SET "Dept.002", "\x02"},
      {"pc/Dept.002", "old"},
      {"pc/Dept.003", "old"},
      {"pc/dept.005", "old"},
      {"pc/Dept.txt", "other"},
      {"pc/Depth.003", "other"},
      {"pc/Dept.03", "other"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_OK,
     {{"pc/Dept.FDS", kHeader},
      {"pc/Dept.DAT", "01"},
      {"pc/Dept.002", "02"},
      {"pc/Dept.003", kGone},
      {"pc/dept.005", kGone}}},
    {"bare card name into a folder",
     {{SET "Dept.FDS", kHeader}, {SET "Dept.DAT", "\x01"}, {"pc/Dept.FDS", "old"}},
     Call::kGet,
     "Dept",
     "{root}/pc",
     SDCARD_BAD_ARGUMENT,
     {}},
    {"no card folder on the drive",
     {{"card/Dept.FDS", kHeader}, {"pc/Dept.FDS", "old"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_NOT_FOUND,
     {},
     "{root}/card",
     {"card", "pc"}},
    {"card .dat missing: the PC keeps its set",
     {{SET "Dept.FDS", kHeader}, {"pc/Dept.FDS", "old"}, {"pc/Dept.DAT", "old"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_COPY_FAILED,
     {{"pc/Dept.FDS", "old"}, {"pc/Dept.DAT", "old"}}},
    {"unreadable card header",
     {{SET "Dept.DAT", "\x01"},
      {"pc/Dept.FDS", "old"},
      {"pc/Dept.DAT", "old"},
      {"pc/Dept.002", "old"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_COPY_FAILED,
     {{"pc/Dept.FDS", kGone}, {"pc/Dept.DAT", kGone}},
     "{root}/card",
     {SET "Dept.FDS", "pc"}},
    {"PC folder missing",
     {{SET "Dept.FDS", kHeader}, {SET "Dept.DAT", "\x01"}},
     Call::kGet,
     "SETTEI\\Dept",
     "{root}/nowhere/Dept",
     SDCARD_COPY_FAILED,
     {}},
    {"from a picked drive",
     {{"other/TALVO/QRM910/SETTEI/Dept.FDS", kHeader},
      {"other/TALVO/QRM910/SETTEI/Dept.DAT", "\x01"}},
     Call::kGetSelDrv,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_OK,
     {{"pc/Dept.FDS", kHeader}, {"pc/Dept.DAT", "01"}},
     "{root}/other"},
    {"picked drive without the card folder: the PC keeps its set",
     {{"pc/Dept.FDS", "old"}, {"pc/Dept.DAT", "old"}, {"pc/Dept.002", "old"}},
     Call::kGetSelDrv,
     "SETTEI\\Dept",
     "{root}/pc/Dept",
     SDCARD_COPY_FAILED,
     {},
     "{root}/pc"},

    // PC to card.
    {"whole set to a card name",
     {{"pc/Dept.fds", kHeader},
      {"pc/Dept.dat", "0AFF"},
      {"pc/Dept.002", "1234"},
      {"pc/Dept.003", "AB"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_OK,
     {{SET "Dept.FDS", kHeader},
      {SET "Dept.DAT", "\x0A\xFF"},
      {SET "Dept.002", "\x12\x34"},
      {SET "Dept.003", "\xAB"}}},
    {"whole set into a card folder, names and digits in other cases",
     {{"pc/DEPT.FDS", kHeader}, {"pc/dept.DAT", "0aff"}, {"pc/Dept.002", "c0De"}},
     Call::kSet,
     "{root}/pc/Dept",
     "settei",
     SDCARD_OK,
     {{SET "Dept.FDS", kHeader}, {SET "Dept.DAT", "\x0A\xFF"}, {SET "Dept.002", "\xC0\xDE"}}},
    {"parts stop at the first gap, older parts on the card are deleted",
     {{"pc/Dept.fds", kHeader},
      {"pc/Dept.dat", "01"},
      {"pc/Dept.003", "03"},
      {SET "Dept.002", "old"},
      {SET "DEPT.004", "old"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_OK,
     {{SET "Dept.FDS", kHeader},
      {SET "Dept.DAT", "\x01"},
      {SET "Dept.002", kGone},
      {SET "DEPT.004", kGone}}},
    {"bare PC name into a card folder",
     {{"pc/Dept.fds", kHeader}, {"pc/Dept.dat", "01"}},
     Call::kSet,
     "Dept",
     "SETTEI",
     SDCARD_BAD_ARGUMENT,
     {}},
    {"no card folder on any drive",
     {{"pc/Dept.fds", kHeader}, {"pc/Dept.dat", "01"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_NOT_FOUND,
     {},
     "{root}/card",
     {"card", "pc"}},
    {"PC .dat missing: the card keeps its set",
     {{"pc/Dept.fds", kHeader}, {SET "Dept.FDS", "old"}, {SET "Dept.DAT", "old"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_COPY_FAILED,
     {}},
    {"a character that is no hex digit: the card keeps its set",
     {{"pc/Dept.fds", kHeader},
      {"pc/Dept.dat", "0AFG"},
      {SET "Dept.FDS", "old"},
      {SET "Dept.DAT", "old"},
      {SET "Dept.002", "old"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_COPY_FAILED,
     {}},
    {"an odd number of hex digits: the card keeps its set",
     {{"pc/Dept.fds", kHeader}, {"pc/Dept.dat", "0AF"}, {SET "Dept.DAT", "old"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_COPY_FAILED,
     {}},
    {"a bad part: the card keeps its set, no part of the new one written",
     {{"pc/Dept.fds", kHeader},
      {"pc/Dept.dat", "01"},
      {"pc/Dept.002", "02"},
      {"pc/Dept.003", "0\r\n"},
      {SET "Dept.DAT", "old"},
      {SET "Dept.003", "old"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_COPY_FAILED,
     {}},
    {"card folder missing its subfolder",
     {{"pc/Dept.fds", kHeader}, {"pc/Dept.dat", "01"}},
     Call::kSet,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_COPY_FAILED,
     {},
     "{root}/card",
     {"card/TALVO/QRM910", "pc"}},
    {"to a picked drive",
     {{"pc/Dept.fds", kHeader}, {"pc/Dept.dat", "01"}},
     Call::kSetSelDrv,
     "{root}/pc/Dept",
     "SETTEI\\Dept",
     SDCARD_OK,
     {{"other/TALVO/QRM910/SETTEI/Dept.FDS", kHeader},
      {"other/TALVO/QRM910/SETTEI/Dept.DAT", "\x01"}},
     "{root}/other",
     {"other/TALVO/QRM910/SETTEI", "pc"}},
};

// gtest prints a failing parameter with this, so a failure shows the case's name rather than the
// bytes of its trees.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class CardExchangeCase : public ::testing::TestWithParam<Case> {};

TEST_P(CardExchangeCase, CopiesAndLeavesTheExpectedFiles) {
  const Case& c = GetParam();
  const TempDir dir;
  const std::string root = dir.path().string();
  // The folders come first; the files of before are written into them next.
  for (const char* folder : c.folders)
    dir.MakeFolder(folder);
  for (const auto& [path, content] : c.before)
    dir.Write(path, content);
  // The same replacement as for the arguments below, so "{root}/other" names a drive inside this
  // case's TempDir.
  const std::string drive = Replace(c.drive, "{root}", root);
  // The card search sees only "card" (when the case has one); the SelDrv calls get drive.
  const ScopedEnv drives("QRM910_DRIVES",
                         c.call == Call::kGet || c.call == Call::kSet ? drive : root + "/card");

  // A result other than the expected one still lets the tree comparison run, so a case reports
  // both a wrong code and wrong files.
  EXPECT_EQ(CallExport(c.call, Replace(c.first, "{root}", root), Replace(c.second, "{root}", root),
                       drive),
            c.result);

  // Expected files are the starting files with the changes applied: an entry with content
  // overwrites or adds, kGone erases, and everything unlisted must stay byte for byte.
  Tree expected = c.before;
  for (const auto& [path, content] : c.changes) {
    if (content == kGone)
      expected.erase(path);
    else
      expected[path] = content;
  }
  // Comparing the whole tree also catches files created where no case expects one, such as
  // leftover work copies beside the card folder.
  EXPECT_EQ(ReadTree(dir), expected);
}

// gtest accepts only letters, digits and "_" in test names, so every other character of a case's
// name becomes "_": "whole set to a base path" gives "whole_set_to_a_base_path". The names must
// stay unique within the suite.
INSTANTIATE_TEST_SUITE_P(SdCard, CardExchangeCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p
                                                                                         : '_');
                           return name;
                         });

// Each export refuses an empty or null name with SDCARD_BAD_ARGUMENT; the final tree shows that
// neither the card's files nor the PC folder gained or lost a file.
TEST(SdCard, EmptyArgumentsAreRefusedBeforeAnythingIsTouched) {
  const TempDir dir;
  dir.Write(SET "Dept.FDS", kHeader);
  dir.Write(SET "Dept.DAT", "\x01");
  dir.MakeFolder("pc");
  const ScopedEnv drives("QRM910_DRIVES", (dir / "card").string());
  const std::string pc = (dir / "pc/Dept").string();
  const std::string card = (dir / "card").string();
  EXPECT_EQ(GetFileFromSDCard("", pc.c_str()), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(GetFileFromSDCard("SETTEI\\Dept", ""), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(GetFileFromSDCard(nullptr, pc.c_str()), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(GetFileFromSDCardSelDrv("", pc.c_str(), card.c_str()), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(GetFileFromSDCardSelDrv("SETTEI\\Dept", "", card.c_str()), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(SetFileToSDCard("", "SETTEI\\Dept"), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(SetFileToSDCard(pc.c_str(), ""), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(SetFileToSDCardSelDrv("", "SETTEI\\Dept", card.c_str()), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(SetFileToSDCardSelDrv(pc.c_str(), nullptr, card.c_str()), SDCARD_BAD_ARGUMENT);
  EXPECT_EQ(ReadTree(dir), (Tree{{SET "Dept.FDS", kHeader}, {SET "Dept.DAT", "\x01"}}));
}

// An empty QRM910_DRIVES leaves no drive to search, so both directions report SDCARD_NOT_FOUND and
// the PC set stays as it was.
TEST(SdCard, WithoutAnyRemovableDriveTheCardIsNotFound) {
  const TempDir dir;
  dir.Write("pc/Dept.fds", kHeader);
  dir.Write("pc/Dept.dat", "01");
  const std::string pc = (dir / "pc/Dept").string();
  const ScopedEnv drives("QRM910_DRIVES", "");
  EXPECT_EQ(GetFileFromSDCard("SETTEI\\Dept", pc.c_str()), SDCARD_NOT_FOUND);
  EXPECT_EQ(SetFileToSDCard(pc.c_str(), "SETTEI\\Dept"), SDCARD_NOT_FOUND);
  EXPECT_EQ(ReadTree(dir), (Tree{{"pc/Dept.fds", kHeader}, {"pc/Dept.dat", "01"}}));
}

// Drives are listed in QRM910_DRIVES separated by ":". The first has no card folder, so the second
// is used for both reading and writing, and the third, which holds the card folder too, is never
// touched.
TEST(SdCard, SearchesTheConfiguredDrivesInOrder) {
  const TempDir dir;
  dir.MakeFolder("first");
  dir.Write("second/TALVO/QRM910/URIAGE/Dept.FDS", kHeader);
  dir.Write("second/TALVO/QRM910/URIAGE/Dept.DAT", "\x01");
  dir.Write("third/TALVO/QRM910/URIAGE/Dept.FDS", "third");
  dir.Write("third/TALVO/QRM910/URIAGE/Dept.DAT", "\x03");
  dir.Write("pc/Dept.fds", kHeader);
  dir.Write("pc/Dept.dat", "0A");
  const ScopedEnv drives(
      "QRM910_DRIVES",
      (dir / "first").string() + ":" + (dir / "second").string() + ":" + (dir / "third").string());
  // No folder "out" exists, so the set is written under the base path itself as out.FDS, out.DAT
  // beside the other folders.
  const std::string out = (dir / "out").string();
  EXPECT_EQ(GetFileFromSDCard("URIAGE\\Dept", out.c_str()), SDCARD_OK);
  EXPECT_EQ(dir.Read("out.DAT"), "01");
  EXPECT_EQ(SetFileToSDCard((dir / "pc/Dept").string().c_str(), "URIAGE\\Sent"), SDCARD_OK);
  EXPECT_EQ(dir.Read("second/TALVO/QRM910/URIAGE/Sent.DAT"), "\x0A");
  EXPECT_FALSE(dir.Exists("third/TALVO/QRM910/URIAGE/Sent.DAT"));
}

// Several sets written to the card's folder together: the new sets whole in
// place of the old ones and every other file of the folder kept; a batch
// that fails at any set, or finds no room for its copy on a full card,
// leaves the folder as it was and nothing of itself beside it.
TEST(CardFolderBatch, PutsEverySetInPlaceTogetherOrNone) {
  // Besides the two sets the batch replaces, the card folder holds a set it does not touch (Tax)
  // and a file that is no set at all; both must survive every outcome.
  const Tree card = {{"Dept.FDS", "old header"}, {"Dept.DAT", "old"},
                     {"Dept.002", "old part"},   {"Plu.FDS", "old header"},
                     {"Plu.DAT", "old"},         {"Tax.FDS", "other set"},
                     {"Tax.DAT", "other set"},   {"notes.txt", "the user's"}};
  // Plu.dat is 64 KiB of hex, so its binary form is 32 KiB, more than the smaller room below and
  // most of the larger one.
  const Tree pc = {{"Dept.fds", kHeader},
                   {"Dept.dat", "0A0B"},
                   {"Plu.fds", kHeader},
                   {"Plu.dat", std::string(64 * 1024, '7')}};
  const auto write = [](const fs::path& folder, const Tree& tree) {
    for (const auto& [name, content] : tree)
      ASSERT_TRUE(testing_support::WriteFolderContents(folder, {{name, content}}));
  };
  const auto cardFiles = [](const fs::path& folder) {
    return testing_support::FolderContents(folder);
  };
  const TempDir dir;
  const fs::path settei = dir / "card/TALVO/QRM910/SETTEI";
  write(settei, card);
  write(dir / "pc", pc);
  // "0G" is no hex text, so putting this Plu set fails.
  write(dir / "bad", {{"Plu.fds", kHeader}, {"Plu.dat", "0G"}});
  {
    // The block ends the batch before the checks, so they see what a failed batch leaves after it
    // is gone.
    CardFolderBatch batch(settei);
    ASSERT_TRUE(batch.IsOpen());
    ASSERT_TRUE(batch.Put(dir / "pc/Dept", "Dept"));
    EXPECT_FALSE(batch.Put(dir / "bad/Plu", "Plu"));
    // Once one Put has failed, a later good Put is refused as well, and so is Commit.
    EXPECT_FALSE(batch.Put(dir / "pc/Plu", "Plu")) << "a batch that failed stays failed";
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(cardFiles(settei), card);
  // The card folder's parent holds only SETTEI, so the failed batch left no work folder beside it.
  EXPECT_EQ(testing_support::EntryNames(dir / "card/TALVO/QRM910"),
            std::vector<std::string>{"SETTEI"});
  // A batch on a missing folder is not open, and the folder is not created.
  EXPECT_FALSE(CardFolderBatch(dir / "card/TALVO/QRM910/URIAGE").IsOpen()) << "none is made";

  std::string whyNot;
  // A 512 KiB file system mounted over the card folder lets the card run out of space; where it
  // cannot be mounted the rest is skipped with the reason. The card tree is written again on it.
  const auto disk = testing_support::SmallFileSystem::Mount(dir / "card", 512 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  write(settei, card);
  // Neither room fits the batch's work, so for each one Put or Commit must fail and leave the
  // folder and its parent as they were.
  for (const std::uint64_t room : {std::uint64_t{4096}, std::uint64_t{40 * 1024}}) {
    SCOPED_TRACE(room);
    ASSERT_TRUE(disk->FillLeaving(room));
    {
      CardFolderBatch batch(settei);
      // The && chain stops at the first failing step, so the expectation holds whichever of the
      // three runs out of space.
      EXPECT_FALSE(batch.Put(dir / "pc/Dept", "Dept") && batch.Put(dir / "pc/Plu", "Plu") &&
                   batch.Commit());
    }
    EXPECT_EQ(cardFiles(settei), card);
    EXPECT_EQ(testing_support::EntryNames(dir / "card/TALVO/QRM910"),
              std::vector<std::string>{"SETTEI"});
    // Gives the space back, so the next room is measured from an empty disk and the last batch has
    // all it needs.
    disk->Unfill();
  }
  CardFolderBatch batch(settei);
  ASSERT_TRUE(batch.Put(dir / "pc/Dept", "Dept") && batch.Put(dir / "pc/Plu", "Plu"));
  ASSERT_TRUE(batch.Commit());
  // After the commit, Dept's old .002 is gone because the new Dept set has no parts, Plu.DAT holds
  // 32 KiB of 0x77 from the 64 KiB of "7" hex digits, and Tax and notes.txt are unchanged.
  Tree written = card;
  written.erase("Dept.002");
  written["Dept.FDS"] = written["Plu.FDS"] = kHeader;
  written["Dept.DAT"] = "\x0A\x0B";
  written["Plu.DAT"] = std::string(32 * 1024, '\x77');
  EXPECT_EQ(cardFiles(settei), written);
  EXPECT_EQ(testing_support::EntryNames(dir / "card/TALVO/QRM910"),
            std::vector<std::string>{"SETTEI"});
}

// Two faults in one batch's commit: the card folder's flush fails after the
// new sets are in place and putting the earlier ones back fails too. Where
// the new sets are whole in the folder's place the batch is written; where
// neither are (the second rename of a FAT card's swap failed), it says so.
TEST(CardFolderBatch, AFailedUndoIsToldByWhatTheFolderHolds) {
  using testing_support::StuckEntries;
  const struct {
    const char* what;
    // The swap is made of two renames rather than one exchange of two folders.
    bool twoRenames;  // as on a FAT card
    // The step at which RunWithFolderStuck stops the card folder's parent from being flushed or
    // renamed.
    const char* step;
    bool committed;
    platform::ReplacingFolder::Left left;  // when not
    // The Dept.DAT content expected in SETTEI afterwards, kGone when no such file is there.
    const char* dept;                      // in the folder's place right after
  } cases[] = {
      {"the flush fails, so does the exchange back", false, "swapped", true,
       platform::ReplacingFolder::Left::kAsItWas, "\x0A\x0B"},
      {"the second rename fails, so does putting the old back", true, "old set aside", false,
       platform::ReplacingFolder::Left::kUnfinished, kGone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    const fs::path settei = dir / "card/TALVO/QRM910/SETTEI";
    ASSERT_TRUE(testing_support::WriteFolderContents(
        settei, {{"Dept.FDS", "old header"}, {"Dept.DAT", "old"}}));
    ASSERT_TRUE(testing_support::WriteFolderContents(
        dir / "pc", {{"Dept.fds", kHeader}, {"Dept.dat", "0A0B"}}));
    // Starts as the opposite of the expected answer, so a callback that never ran cannot pass.
    bool committed = !c.committed;
    platform::ReplacingFolder::Left left = platform::ReplacingFolder::Left::kAsItWas;
    // Gone only once the folder is given back, as after a card put back.
    std::optional<CardFolderBatch> batch;
    // The callback makes, fills and commits the batch while the card folder's parent is stuck at
    // c.step.
    const testing_support::StuckRun run = testing_support::RunWithFolderStuck(
        settei.parent_path(), c.step, testing_support::StuckEntries::kNeitherFlushedNorRenamed,
        c.twoRenames, [&] {
          batch.emplace(settei);
          committed = batch->Put(dir / "pc/Dept", "Dept") && batch->Commit();
          left = batch->left();
        });
    // The batch is destroyed only after the run has given the folder back.
    batch.reset();
    // Where the folder could not be made stuck, the expectations would mean nothing, so the case
    // is skipped with the reason.
    if (run != testing_support::StuckRun::kStuck)
      GTEST_SKIP() << testing_support::WhyNotStuck(run);
    EXPECT_EQ(committed, c.committed);
    // left only means something for a batch that did not commit.
    if (!committed) {
      EXPECT_EQ(left, c.left);
    }
    // dir.Read answers "<missing>" for a file that is not there; it is mapped to kGone to compare
    // with the table.
    const std::string dept = dir.Read("card/TALVO/QRM910/SETTEI/Dept.DAT");
    EXPECT_EQ(dept == "<missing>" ? kGone : dept, c.dept);
  }
}

// A write to the card cut between the two renames of its swap (a FAT card
// cannot exchange two folders) is finished when the card is next met, so
// that a read finds the folder whole.
TEST(SdCard, AReadFinishesAWriteToTheCardCutBetweenItsRenames) {
  // WriteSwapCutBetweenRenames takes the cut write's sets first and the earlier ones second;
  // SETTEI is left as two work folders.
  const TempDir dir;
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(
      dir / "card/TALVO/QRM910/SETTEI", {{"Dept.FDS", kHeader}, {"Dept.DAT", "\x02"}},
      {{"Dept.FDS", kHeader}, {"Dept.DAT", "\x01"}}));
  // Another folder of the card, which must come through the finishing of SETTEI's write unchanged.
  dir.Write("card/TALVO/QRM910/URIAGE/Trans.DAT", "\x03");
  dir.MakeFolder("pc");
  const ScopedEnv drives("QRM910_DRIVES", (dir / "card").string());
  EXPECT_EQ(GetFileFromSDCard("SETTEI\\Dept", (dir / "pc/Dept").string().c_str()), SDCARD_OK);
  // "02" is the cut write's Dept.DAT, so the cut write is finished rather than undone.
  EXPECT_EQ(dir.Read("pc/Dept.DAT"), "02");
  // Only the two real folders remain, so the work folders of the cut write are gone.
  EXPECT_EQ(testing_support::EntryNames(dir / "card/TALVO/QRM910"),
            (std::vector<std::string>{"SETTEI", "URIAGE"}));
}

// A write to the card cut between the two renames of its swap (a FAT card
// cannot exchange two folders) leaves only its two work folders, the cut
// write's sets whole in one, the earlier ones in the other. Every copy that meets the
// card next, a read or a write, on the card found or on the drive picked,
// first finishes that write and then goes on.
TEST(SdCard, EveryCopyFinishesAWriteCutBetweenItsRenamesFirst) {
  const Tree cutWrite = {
      {"Dept.FDS", kHeader}, {"Dept.DAT", "\x02"}, {"Plu.FDS", kHeader}, {"Plu.DAT", "\x05"}};
  const Tree earlier = {
      {"Dept.FDS", kHeader}, {"Dept.DAT", "\x01"}, {"Tax.FDS", kHeader}, {"Tax.DAT", "\x09"}};
  // All four exports, with and without a drive, must finish the cut write before their own copy.
  for (const Call call : {Call::kGet, Call::kGetSelDrv, Call::kSet, Call::kSetSelDrv}) {
    SCOPED_TRACE(static_cast<int>(call));
    const TempDir dir;
    const fs::path cardFolder = dir / "card/TALVO/QRM910";
    ASSERT_TRUE(
        testing_support::WriteSwapCutBetweenRenames(cardFolder / "SETTEI", cutWrite, earlier));
    dir.Write("card/TALVO/QRM910/URIAGE/Trans.DAT", "\x03");
    dir.Write("pc/Dept.fds", kHeader);
    dir.Write("pc/Dept.dat", "0A");
    const ScopedEnv drives("QRM910_DRIVES", (dir / "card").string());
    const bool toCard = call == Call::kSet || call == Call::kSetSelDrv;
    // A Set call reads the PC set at pc/Dept; a Get call writes under the base path "out", giving
    // out.FDS and out.DAT.
    const std::string pc = (dir / (toCard ? "pc/Dept" : "out")).string();
    // The two arguments go in each export's own order; the drive is used only by the SelDrv calls
    // and is the same card.
    EXPECT_EQ(toCard ? CallExport(call, pc, "SETTEI\\Dept", (dir / "card").string())
                     : CallExport(call, "SETTEI\\Dept", pc, (dir / "card").string()),
              SDCARD_OK);
    // The card ends with the cut write's sets, so Plu stays and the earlier Tax set is gone; a Set
    // call then also replaces Dept.DAT with "\x0A", converted from the PC's "0A".
    Tree expected = cutWrite;
    if (toCard)
      expected["Dept.DAT"] = "\x0A";
    else
      EXPECT_EQ(dir.Read("out.DAT"), "02");
    EXPECT_EQ(testing_support::FolderContents(cardFolder / "SETTEI"), expected);
    EXPECT_EQ(testing_support::EntryNames(cardFolder),
              (std::vector<std::string>{"SETTEI", "URIAGE"}));
  }
}

// The same cut one level up, where a set written straight into the card
// folder replaced the card folder itself: the card is still found.
TEST(FindCardFolder, FindsACardFolderLeftBetweenTheRenamesOfACutWrite) {
  // The card folder itself is the swapped folder here, spelled in lower case on the stick.
  const TempDir dir;
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(
      dir / "stick/talvo/qrm910", {{"SETTEI/Dept.DAT", "new"}}, {{"SETTEI/Dept.DAT", "old"}}));
  // Each drive is given with whether it is removable; this one is.
  const auto found = FindCardFolder({{dir / "stick", true}});
  ASSERT_TRUE(found);
  // The found path compares equal to the upper-case spelling, though the folders on disk are lower
  // case; the read below then finds the cut write's "new" content finished in place.
  EXPECT_EQ(*found, dir / "stick/TALVO/QRM910");
  EXPECT_EQ(dir.Read("stick/talvo/qrm910/SETTEI/Dept.DAT"), "new");
  // Only the finished card folder remains under talvo, so no work folder is left.
  EXPECT_EQ(testing_support::EntryNames(dir / "stick/talvo"), std::vector<std::string>{"qrm910"});
}

TEST(FindCardFolder, TakesOnlyRemovableDrives) {
  const TempDir dir;
  dir.MakeFolder("fixed/TALVO/QRM910");
  dir.MakeFolder("stick/talvo/qrm910");
  const platform::Drive fixed{dir / "fixed", false};
  const platform::Drive stick{dir / "stick", true};
  // A fixed drive is passed over even though it holds the card folder.
  EXPECT_EQ(FindCardFolder({fixed}), std::nullopt);
  const auto found = FindCardFolder({fixed, stick});
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, dir / "stick/TALVO/QRM910");
  // An empty drive gives the card folder below the root, "/TALVO/QRM910".
  EXPECT_EQ(CardFolderOnDrive(""), fs::path("/TALVO/QRM910"));
}

TEST(CopyFileConverted, StreamsLargeFilesAcrossBlockBoundaries) {
  const TempDir dir;
  // Each byte is (i * 37 + 11) & 0xFF: bytes 0, 1 and 2 are 11, 48 and 85, so the hex starts
  // "0B3055", and 2500 bytes give 5000 hex characters.
  std::string bytes(2500, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  dir.Write("card.bin", bytes);
  ASSERT_TRUE(CopyFileConverted(dir / "card.bin", dir / "pc.hex", Conversion::kBinaryToHex));
  const std::string hex = dir.Read("pc.hex");
  ASSERT_EQ(hex.size(), 5000u);
  EXPECT_EQ(hex.substr(0, 6), "0B3055");
  ASSERT_TRUE(CopyFileConverted(dir / "pc.hex", dir / "back.bin", Conversion::kHexToBinary));
  EXPECT_EQ(dir.Read("back.bin"), bytes);
  // kNone copies the bytes unchanged.
  ASSERT_TRUE(CopyFileConverted(dir / "card.bin", dir / "copy.bin", Conversion::kNone));
  EXPECT_EQ(dir.Read("copy.bin"), bytes);

  // A fault in the last block leaves the old destination whole.
  dir.Write("bad.hex", hex + "F");
  dir.Write("old.bin", "old");
  // The source holds an odd number of hex digits because of the extra "F", so the conversion fails
  // and old.bin is not replaced.
  EXPECT_FALSE(CopyFileConverted(dir / "bad.hex", dir / "old.bin", Conversion::kHexToBinary));
  EXPECT_EQ(dir.Read("old.bin"), "old");
  // A missing source fails the same way, leaving the destination.
  EXPECT_FALSE(CopyFileConverted(dir / "missing", dir / "old.bin", Conversion::kNone));
  EXPECT_EQ(dir.Read("old.bin"), "old");

  dir.Write("empty", "");
  // An empty source gives an empty output, which does replace old.bin.
  ASSERT_TRUE(CopyFileConverted(dir / "empty", dir / "old.bin", Conversion::kBinaryToHex));
  EXPECT_EQ(dir.Read("old.bin"), "");
}

// A card write that fails names the file it failed on, as it lies on the
// card or the PC, and says why.
TEST(CardFolderBatch, AFailedWriteNamesTheFileAndWhy) {
  const TempDir dir;
  const fs::path settei = dir / "card/TALVO/QRM910/SETTEI";
  dir.Write("card/TALVO/QRM910/SETTEI/Tax.DAT", "the register's");
  dir.Write("pc/Dept.fds", kHeader);
  dir.Write("pc/Dept.dat", "0A0B");
  dir.Write("pc/Bad.fds", kHeader);
  dir.Write("pc/Bad.dat", "0G");
  dir.Write("pc/Lone.fds", kHeader);
  // Each case expects failure().path to name the file or folder as it lies on disk (pc/Bad.dat) or
  // as it was looked for when it does not exist (pc/Lone.DAT), with the error that stopped the
  // write.
  const struct {
    const char* what;
    fs::path folder;
    const char* set;
    fs::path named;
    std::error_code error;
  } cases[] = {
      {"no card folder", dir / "card/TALVO/QRM910/URIAGE", "Dept", dir / "card/TALVO/QRM910/URIAGE",
       std::make_error_code(std::errc::no_such_file_or_directory)},
      {"no data file on the PC", settei, "Lone", dir / "pc/Lone.DAT",
       std::make_error_code(std::errc::no_such_file_or_directory)},
      {"no hex text on the PC", settei, "Bad", dir / "pc/Bad.dat",
       platform::EntryError::kBadContent},
      {"a folder where the set goes", settei, "Tax", settei / "Tax.DAT",
       std::make_error_code(std::errc::is_a_directory)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The Tax case comes last: it replaces the card's Tax.DAT with a folder of that name and gives
    // the PC a Tax set, so the write meets a folder where its .DAT goes.
    if (c.named == settei / "Tax.DAT") {
      fs::remove(settei / "Tax.DAT");
      dir.MakeFolder("card/TALVO/QRM910/SETTEI/Tax.DAT");
      dir.Write("pc/Tax.fds", kHeader);
      dir.Write("pc/Tax.dat", "01");
    }
    CardFolderBatch batch(c.folder);
    // The failure may come from Put or from Commit; failure() is read either way.
    EXPECT_FALSE(batch.Put(dir / "pc" / c.set, c.set) && batch.Commit());
    EXPECT_EQ(batch.failure().path, c.named);
    EXPECT_EQ(batch.failure().error, c.error);
  }

  std::string whyNot;
  // With the card's file system mounted and filled to the last byte, writing any set must fail for
  // lack of space.
  const auto disk = testing_support::SmallFileSystem::Mount(dir / "card", 512 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  // The mounted file system starts without the card folder, so it is made again.
  dir.MakeFolder("card/TALVO/QRM910/SETTEI");
  ASSERT_TRUE(disk->FillLeaving(0));
  CardFolderBatch batch(settei);
  EXPECT_FALSE(batch.Put(dir / "pc/Dept", "Dept") && batch.Commit());
  // Only the folder of the failing file is fixed, not which of the set's files ran out of space.
  EXPECT_EQ(batch.failure().path.parent_path(), settei);
  EXPECT_EQ(batch.failure().error, std::errc::no_space_on_device);
}

TEST(Probes, FindFilesAndFoldersWithoutRegardToCase) {
  const TempDir dir;
  dir.Write("Set/Dept.DAT", "");
  // A folder named like a data file, to show that a probe checks the kind and not just the name.
  dir.MakeFolder("Set/Dept.FDS");
  EXPECT_EQ(ProbeFile(dir / "set/dept.dat"), 0);
  EXPECT_EQ(ProbeFile(dir / "Set/Dept.FDS"), -1);  // a folder
  EXPECT_EQ(ProbeFile(dir / "Set/Dept.002"), -1);
  EXPECT_EQ(ProbeFolder(dir / "SET"), 0);
  EXPECT_EQ(ProbeFolder(dir / "Set/Dept.DAT"), -1);
  EXPECT_EQ(ProbeFolder(dir / "Other"), -1);
  // A pattern probes its first match in name order.
  EXPECT_EQ(ProbeFile(dir / "Set/dept.d*"), 0);
  EXPECT_EQ(ProbeFile(dir / "Set/Dept.*"), 0);     // Dept.DAT before Dept.FDS
  EXPECT_EQ(ProbeFolder(dir / "Set/Dept.*"), -1);  // its first match is the file
  EXPECT_EQ(ProbeFolder(dir / "Set/*.FDS"), 0);
}

#undef SET

}  // namespace
}  // namespace fieldkit
