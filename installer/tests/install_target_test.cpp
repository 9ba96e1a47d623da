/*
 * Tests the choice of installation folder. It checks CheckTarget's verdict for each kind of folder
 * and RefusalText's wording, and that the 69-byte limit matches what the communicator program
 * accepts. It also checks how ProposeTarget, DefaultTarget and ExpandHome follow HOME and
 * XDG_DATA_HOME. Environment variables are set with ScopedEnv for a block, and folders live in a
 * TempDir.
 */
#include "installer/install_target.h"

#include <gtest/gtest.h>

#include "data/testing/staged_installation.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "platform/testing/wait_for_exit.h"
#include "tool_common/command_file.h"
#include "tool_common/tool_profile.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// A folder below dir whose path takes exactly length bytes.
fs::path FolderOfLength(const TempDir& dir, std::size_t length) {
  // base counts the temporary path plus one separator. Example: a 20-byte temporary path gives
  // base 21, and length 69 gives a name of 48 'q's, 69 bytes in all. The min keeps the name at
  // least one byte long when base is too large, while the EXPECT records that failure.
  const std::size_t base = dir.path().string().size() + 1;
  EXPECT_LT(base, length) << "the temporary folder's path is too long for the test";
  return dir / std::string(length - std::min(base, length - 1), 'q');
}

TEST(CheckTarget, JudgesEveryKindOfFolder) {
  TempDir dir;
  const fs::path medium = dir.MakeFolder("medium");
  dir.Write("medium/menu", "program");
  dir.MakeFolder("empty");
  dir.Write("used/letter.txt", "mine");
  dir.Write("earlier/.qrm910-installation", "QR-M910 PC suite\n");
  dir.Write("earlier/DATA/mine.txt", "mine");
  dir.Write("a file", "");
  // A path through this link must count as inside the medium, so the check has to resolve links.
  fs::create_directory_symlink(medium, dir / "link to medium");
  // The tools' command files carry a program folder of up to 69 bytes.
  const fs::path longest = FolderOfLength(dir, 69);
  const fs::path tooLong = FolderOfLength(dir, 70);
  fs::create_directories(tooLong);
  // The link's own path is short, but it leads to a 70-byte folder.
  fs::create_directory_symlink(tooLong, dir / "short");

  struct Case {
    fs::path target;
    TargetVerdict verdict;
  };
  // Each accepted case is either kFresh or kUpdate; a folder that does not exist yet counts as
  // fresh. The temporary folder itself contains the medium and so overlaps it. Names with
  // characters Shift JIS cannot code are refused.
  const Case cases[] = {
      {dir / "new" / "qrm910", TargetVerdict::kFresh},
      {dir / "empty", TargetVerdict::kFresh},
      {dir / "earlier", TargetVerdict::kUpdate},
      {"", TargetVerdict::kEmpty},
      {"relative/qrm910", TargetVerdict::kNotAbsolute},
      {dir / "with,comma", TargetVerdict::kBadCharacter},
      {dir / "with;semicolon", TargetVerdict::kBadCharacter},
      {dir / "line\nbreak", TargetVerdict::kBadCharacter},
      {dir / "a file", TargetVerdict::kNotAFolder},
      {medium, TargetVerdict::kOverlapsMedium},
      {medium / "inside", TargetVerdict::kOverlapsMedium},
      {dir / "link to medium" / "inside", TargetVerdict::kOverlapsMedium},
      {dir.path(), TargetVerdict::kOverlapsMedium},
      {dir / "used", TargetVerdict::kNotEmpty},
      {dir / "zo\xC3\xAB" / "qrm910", TargetVerdict::kUncodable},
      {dir / "\xF0\x9F\x98\x80", TargetVerdict::kUncodable},
      {dir / "レジ", TargetVerdict::kFresh},
      {longest, TargetVerdict::kFresh},
      {tooLong, TargetVerdict::kTooLong},
      {dir / "short", TargetVerdict::kTooLong},  // measured where the link leads
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckTarget(medium, c.target), c.verdict) << c.target;
    // Refused verdicts must come with a text, and accepted ones with an empty one.
    const bool refused = c.verdict != TargetVerdict::kFresh && c.verdict != TargetVerdict::kUpdate;
    EXPECT_EQ(RefusalText(c.verdict, c.target).empty(), !refused) << c.target;
  }
  // A folder beside the medium whose name begins with the medium's is no part of it.
  EXPECT_EQ(CheckTarget(medium, dir / "medium2"), TargetVerdict::kFresh);

  // The refusals say why, and how long a path may be.
  const std::string tooLongText = RefusalText(TargetVerdict::kTooLong, tooLong);
  // The text must name the path, its 70 bytes, the 69-byte limit and 34 full-width characters: 69
  // bytes at two bytes per character, rounded down.
  for (const std::string& told : {tooLong.string(), std::string("70バイト"),
                                  std::string("69バイト"), std::string("全角文字なら34文字")})
    EXPECT_NE(tooLongText.find(told), std::string::npos) << told << " in " << tooLongText;
  // For the link, the text names the folder it leads to.
  EXPECT_NE(RefusalText(TargetVerdict::kTooLong, dir / "short").find(tooLong.string()),
            std::string::npos);
  EXPECT_NE(RefusalText(TargetVerdict::kUncodable, dir / "zo\xC3\xAB").find("シフトJIS"),
            std::string::npos);
}

// The limit is the communicator's: from a folder of the longest length the
// tool's connection line is taken (no register: 85); one byte longer and the
// communicator refuses the command file, writing no result at all.
TEST(CheckTarget, TheLongestFolderAcceptedIsOneTheCommunicatorTakes) {
  TempDir dir;
  const fs::path medium = dir.MakeFolder("medium");
  // Runs without a display, points the USB folder at an empty directory and removes TMP for the
  // communicator run.
  testing_support::ScopedEnv platformName("QT_QPA_PLATFORM", "offscreen");
  testing_support::ScopedEnv usbDir("QRM910_USB_DIR", dir.MakeFolder("dev").string());
  testing_support::ScopedEnv tmp("TMP", std::nullopt);
  for (const std::size_t length : {69u, 70u}) {
    SCOPED_TRACE(length);
    const fs::path folder = FolderOfLength(dir, length);
    EXPECT_EQ(CheckTarget(medium, folder),
              length == 69 ? TargetVerdict::kFresh : TargetVerdict::kTooLong);
    register_data::InstallCommunicator(folder);
    fs::create_directories(folder / "TEMP");
    const tool::ToolPaths paths = tool::InitPaths(tool::kRollkeepProfile, folder);
    const fs::path command = folder / "TEMP/COMMAND1.CMD";
    // The command file holds the tool's connection line, then a line whose result path lies inside
    // the folder, so the folder's length reaches the communicator.
    ASSERT_TRUE(platform::WriteWholeFile(command, *tool::ConnectionLine(paths) + "\r\n/20-00/A0/;" +
                                                      (folder / "TEMP/EJFILE").string() + "\r\n"));
    auto communicator = platform::ChildProcess::Start(folder / "Communicator/communicator",
                                                      {"/p", command.string()}, folder);
    ASSERT_TRUE(communicator);
    EXPECT_EQ(testing_support::WaitForExit(*communicator), 0);
    // Both runs exit with 0. Only the 69-byte folder leaves an error file, with the code 85; at 70
    // bytes there is none.
    EXPECT_EQ(platform::ReadWholeFile(folder / "Communicator/error.txt"),
              length == 69 ? std::optional<std::string>("85\r\n") : std::nullopt);
  }
}

TEST(ProposeTarget, OffersAFolderTheToolsCanWorkFromWhenTheDefaultIsNone) {
  TempDir dir;
  const fs::path medium = dir.MakeFolder("medium");
  const fs::path home = dir.MakeFolder("home");
  ScopedEnv homeEnv("HOME", home.string());
  {
    // Without XDG_DATA_HOME the default lies under HOME/.local/share and no note is needed.
    ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
    const Proposal usual = ProposeTarget(medium);
    EXPECT_EQ(usual.folder, home / ".local/share/qrm910");
    EXPECT_EQ(usual.note, "");
  }
  {
    // A data home so deep that the default is too long: the home's own folder.
    ScopedEnv dataHome("XDG_DATA_HOME", (home / std::string(80, 'd')).string());
    const Proposal offered = ProposeTarget(medium);
    EXPECT_EQ(offered.folder, home / "qrm910");
    for (const std::string& told :
         {DefaultTarget().string(), (home / "qrm910").string(), std::string("69バイト")})
      EXPECT_NE(offered.note.find(told), std::string::npos) << told << " in " << offered.note;
  }
  // A home that code page 932 cannot write: nothing in it will do.
  const fs::path zoe = dir.MakeFolder("zo\xC3\xAB");
  ScopedEnv zoeHome("HOME", zoe.string());
  ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
  const Proposal offered = ProposeTarget(medium);
  EXPECT_NE(offered.note.find("シフトJIS"), std::string::npos) << offered.note;
  // Two outcomes pass. Either the default is kept with a note giving a "sudo install -d" command,
  // or another folder outside the home is offered that CheckTarget accepts.
  if (offered.folder == DefaultTarget()) {
    EXPECT_NE(offered.note.find("sudo install -d"), std::string::npos) << offered.note;
  } else {
    EXPECT_FALSE(offered.folder.string().starts_with(zoe.string())) << offered.folder;
    const TargetVerdict verdict = CheckTarget(medium, offered.folder);
    EXPECT_TRUE(verdict == TargetVerdict::kFresh || verdict == TargetVerdict::kUpdate);
  }
}

TEST(InstallTarget, TheProposedFolderFollowsTheDataHome) {
  ScopedEnv home("HOME", "/home/shop");
  {
    ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
    // The default is HOME plus ".local/share/qrm910".
    EXPECT_EQ(DefaultTarget(), fs::path("/home/shop/.local/share/qrm910"));
  }
  ScopedEnv dataHome("XDG_DATA_HOME", "/srv/data");
  // A set XDG_DATA_HOME replaces ".local/share" under the home.
  EXPECT_EQ(DefaultTarget(), fs::path("/srv/data/qrm910"));
  // Only a leading "~" is expanded: "~" alone is the home, and a tilde further in stays as
  // written.
  EXPECT_EQ(ExpandHome("~/pos"), fs::path("/home/shop/pos"));
  EXPECT_EQ(ExpandHome("~"), fs::path("/home/shop"));
  EXPECT_EQ(ExpandHome("/opt/~x"), fs::path("/opt/~x"));
}

}  // namespace
}  // namespace installer
