/*
 * Exercises the path helpers on made-up program folders. InitPaths derives each tool folder with a
 * trailing separator. CheckProgramFolder and ProgramFolderProblem refuse a folder that code page
 * 932 cannot encode, that holds a comma or semicolon, or that makes the connection line too long.
 * DeleteWorkFiles removes only the files matching the profile's patterns, and ShowHelpFile opens
 * the manual with a working folder chosen per tool. Several checks run across more than one
 * profile because folder names and file lists differ between tools.
 */
#include "tool_common/tool_paths.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tool_common/command_file.h"
#include "tool_common/fixed_text.h"
#include "tool_common/help_file.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"
#include "tool_common/work_files.h"

namespace tool {
namespace {

using testing::ProgramFolder;

// Given "/opt/qr" without a trailing separator, InitPaths adds one, so every folder below ends in
// a separator and appDir and iniDir are the same.
TEST(InitPaths, BuildsEveryFolderFromTheProgramFolder) {
  const ToolPaths vorlin = InitPaths(kVorlinProfile, "/opt/qr");
  EXPECT_EQ(vorlin.appDir, "/opt/qr/");
  EXPECT_EQ(vorlin.iniDir, "/opt/qr/");
  EXPECT_EQ(vorlin.communicatorDir, "/opt/qr/Communicator/");
  EXPECT_EQ(vorlin.dataDir, "/opt/qr/DATA/");
  EXPECT_EQ(vorlin.tempDir, "/opt/qr/TEMP/");
  EXPECT_EQ(vorlin.iniStoreDir, "/opt/qr/INI-data/Vorlin/");
  // The manual sits directly in the program folder, not in a subfolder.
  EXPECT_EQ(vorlin.helpFile, "/opt/qr/QR_M910Manual1.html");

  // Crestpad's profile names its data, temp and INI store folders in different letter case; the
  // trailing separator passed in here is not doubled.
  const ToolPaths crestpad = InitPaths(kCrestpadProfile, "/opt/qr/");
  EXPECT_EQ(crestpad.dataDir, "/opt/qr/Data/");
  EXPECT_EQ(crestpad.tempDir, "/opt/qr/Temp/");
  EXPECT_EQ(crestpad.iniStoreDir, "/opt/qr/INI-data/crestpad/");

  // A program folder at the root gets no second separator.
  const ToolPaths root = InitPaths(kRollkeepProfile, "/");
  EXPECT_EQ(root.appDir, "/");
  EXPECT_EQ(root.dataDir, "/DATA/");
  EXPECT_EQ(root.iniStoreDir, "/INI-data/Rollkeep/");
}

TEST(ProgramFolderProblem, RefusesFoldersTheCommandLinesCannotCarry) {
  // "USB,N920J001," + the temp folder + "PORVENT.LOG" may take 99 bytes: a
  // folder of 69 bytes in code page 932, whatever the tool.
  for (const ToolProfile* profile :
       {&kVorlinProfile, &kTallyviewProfile, &kRollkeepProfile, &kCrestpadProfile})
    EXPECT_EQ(LongestProgramFolderBytes(*profile), 69u) << profile->programName;
  // "/opt/" is five bytes and 64 q's bring it to 69, the longest folder allowed, so its connection
  // line comes out at exactly kMaxConnectionLineBytes, as checked after the loop.
  const std::string longest = "/opt/" + std::string(64, 'q');
  struct Case {
    std::string folder;
    FolderFault fault;
  };
  // A slash plus 34 characters of two bytes each also makes 69 bytes, showing that the limit
  // counts bytes in code page 932, not characters.
  std::string japanese = "/";
  for (int i = 0; i < 34; ++i)
    japanese += "レ";  // two bytes each in code page 932
  // A folder with a trailing separator and the same folder without one are judged alike, since
  // InitPaths adds the separator either way; "/x;/" is refused even though it is short.
  const Case cases[] = {
      {"/opt/qr m910 (1)/", FolderFault::kNone},
      {"/opt/レジ/", FolderFault::kNone},
      {"/opt/a,b/", FolderFault::kSeparator},
      {"/opt/a;b/", FolderFault::kSeparator},
      {"/x;/", FolderFault::kSeparator},
      {"/opt/\xF0\x9F\x98\x80/", FolderFault::kUncodable},
      {"/home/zo\xC3\xAB/.local/share/qrm910", FolderFault::kUncodable},
      {longest, FolderFault::kNone},
      {longest + "/", FolderFault::kNone},
      {longest + "q", FolderFault::kTooLong},
      {japanese, FolderFault::kNone},  // 69 bytes
      {japanese + "x", FolderFault::kTooLong},
  };
  // Every case goes through Rollkeep's profile, whose limit the loop above showed to be 69 like
  // the others.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const ToolPaths paths = InitPaths(kRollkeepProfile, c.folder);
    EXPECT_EQ(CheckProgramFolder(paths, kRollkeepProfile), c.fault);
    const auto problem = ProgramFolderProblem(paths, kRollkeepProfile);
    ASSERT_EQ(problem.has_value(), c.fault != FolderFault::kNone);
    if (c.fault == FolderFault::kNone) {
      EXPECT_LE(ConnectionLine(paths)->size(), kMaxConnectionLineBytes);
      continue;
    }
    // ProgramFolderProblem returns code page 932 bytes, so the test converts them to UTF-8 before
    // searching for the reason and the folder.
    const auto text = platform::Cp932ToUtf8(*problem);
    ASSERT_TRUE(text) << "the message is code page 932 text";
    EXPECT_NE(text->find(FolderFaultReason(c.fault, paths, kRollkeepProfile)), std::string::npos);
    // A folder that code page 932 cannot encode is left out of the message, so the folder name is
    // only looked for with the other faults.
    if (c.fault != FolderFault::kUncodable) {
      EXPECT_NE(text->find(WithoutTrailingSeparator(paths.appDir).string()), std::string::npos)
          << "the message names the folder";
    }
  }
  EXPECT_EQ(ConnectionLine(InitPaths(kRollkeepProfile, longest))->size(), kMaxConnectionLineBytes);
  // The message says how long a path may be.
  const auto tooLong =
      ProgramFolderProblem(InitPaths(kCrestpadProfile, longest + "q"), kCrestpadProfile);
  ASSERT_TRUE(tooLong);
  // 70 is the folder's own length; 69 is the limit in bytes and in half-width characters; 34 is
  // the limit in full-width characters, which is 69 halved and rounded down.
  for (const char* told : {"70バイト", "69バイト", "69文字", "34文字"})
    EXPECT_NE(tooLong->find(FixedText(told)), std::string::npos) << told;
  // Crestpad accepts the same 69-byte folder, so its differently cased folder names leave the
  // limit unchanged.
  EXPECT_EQ(CheckProgramFolder(InitPaths(kCrestpadProfile, longest), kCrestpadProfile),
            FolderFault::kNone);
}

// Vorlin's list removes .dat, .fds and .opt files in DATA in any letter case, and .dat and .fds in
// TEMP. A .opt in TEMP, other extensions, files in subfolders and a folder named like a work file
// all stay.
TEST(DeleteWorkFiles, DeletesTheToolsPatternsAndNothingElse) {
  ProgramFolder app;
  for (const char* file :
       {"DATA/Dept.dat", "DATA/DEPT.FDS", "DATA/plu.Opt", "TEMP/a.dat", "TEMP/a.fds",
        "DATA/keep.txt", "DATA/Dept.002", "DATA/Vorlin/CUR-data/Dept.dat", "TEMP/COMMAND1.CMD",
        "TEMP/PORVENT.LOG", "TEMP/a.opt", "Mes_Text.ini"}) {
    app.WriteRaw(file, "x");
  }
  // A folder whose name matches a work-file pattern must survive, so deletion acts on files only.
  std::filesystem::create_directories(app.path() / "DATA/folder.dat");
  DeleteWorkFiles(app.paths(), kVorlinProfile);
  for (const char* gone :
       {"DATA/Dept.dat", "DATA/DEPT.FDS", "DATA/plu.Opt", "TEMP/a.dat", "TEMP/a.fds"}) {
    EXPECT_FALSE(app.Exists(gone)) << gone;
  }
  for (const char* kept :
       {"DATA/keep.txt", "DATA/Dept.002", "DATA/Vorlin/CUR-data/Dept.dat", "TEMP/COMMAND1.CMD",
        "TEMP/PORVENT.LOG", "TEMP/a.opt", "Mes_Text.ini", "DATA/folder.dat"}) {
    EXPECT_TRUE(app.Exists(kept)) << kept;
  }
}

// Tallyview's list differs: in DATA it removes .lnk and .BCK but not .dat, and in TEMP it removes
// .002, .dat and .fds but not .opt.
TEST(DeleteWorkFiles, FollowsEachToolsOwnList) {
  ProgramFolder app(kTallyviewProfile);
  for (const char* file : {"DATA/2401.lnk", "DATA/x.BCK", "DATA/x.dat", "TEMP/CsrSal.002",
                           "TEMP/CsrSal.dat", "TEMP/Dept.fds", "TEMP/x.opt"}) {
    app.WriteRaw(file, "x");
  }
  DeleteWorkFiles(app.paths(), kTallyviewProfile);
  for (const char* gone :
       {"DATA/2401.lnk", "DATA/x.BCK", "TEMP/CsrSal.002", "TEMP/CsrSal.dat", "TEMP/Dept.fds"}) {
    EXPECT_FALSE(app.Exists(gone)) << gone;
  }
  EXPECT_TRUE(app.Exists("DATA/x.dat"));
  EXPECT_TRUE(app.Exists("TEMP/x.opt"));

  // Rollkeep leaves its journal file in TEMP alone.
  ProgramFolder journal(kRollkeepProfile);
  journal.WriteRaw("TEMP/EJFILE.DAT", "x");
  DeleteWorkFiles(journal.paths(), kRollkeepProfile);
  EXPECT_TRUE(journal.Exists("TEMP/EJFILE.DAT"));
}

// Both tools open the same manual path, but Vorlin opens it with the file system root as working
// folder, while Crestpad uses the program folder without its trailing separator.
TEST(ShowHelpFile, OpensTheManualFromTheToolsWorkingFolder) {
  testing::ScriptedUi ui;
  ShowHelpFile(ui, InitPaths(kVorlinProfile, "/opt/qr/"), kVorlinProfile);
  ShowHelpFile(ui, InitPaths(kCrestpadProfile, "/opt/qr/"), kCrestpadProfile);
  ASSERT_EQ(ui.calls().size(), 2u);
  EXPECT_EQ(ui.calls()[0].kind, testing::UiCall::Kind::kOpen);
  EXPECT_EQ(ui.calls()[0].file, "/opt/qr/QR_M910Manual1.html");
  EXPECT_EQ(ui.calls()[0].workingFolder, "/");
  EXPECT_EQ(ui.calls()[1].file, "/opt/qr/QR_M910Manual1.html");
  EXPECT_EQ(ui.calls()[1].workingFolder, "/opt/qr");
}

}  // namespace
}  // namespace tool
