/*
 * Tests Install end to end on a small medium in a temporary folder. It covers what is copied or
 * left out, and that an update replaces program files but keeps user data. It also checks that a
 * running program file can be replaced and that a refused folder stays untouched. The menu entry
 * tests show how it is kept or taken over between installations, and how DesktopEntry quotes the
 * Exec line. The fixture gives files short distinct contents so that versions can be told apart by
 * reading them.
 */
#include "installer/installation.h"

#include <gtest/gtest.h>

#include "installer/desktop_entry.h"
#include "launcher_common/testing/stub_program.h"
#include "platform/process.h"
#include "platform/testing/temp_dir.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using launcher::testing::StubProgram;
using testing_support::TempDir;

// A small installation medium: the program folder with the install menu's
// files beside it.
class InstallationTest : public ::testing::Test {
 protected:
  InstallationTest() {
    // The root holds program files beside the three medium-only files (setup, setupdeck,
    // install.html), which must not reach the target.
    dir.Write("medium/menu", "menu 1");
    dir.Write("medium/menu.png", "icon");
    dir.Write("medium/70-qrm910.rules", "rule");
    dir.Write("medium/Communicator/communicator", "communicator 1");
    // The settings files are shipped too, so the update test can show the user's versions
    // surviving.
    dir.Write("medium/Communicator/porvent.ini", "shipped settings");
    dir.MakeFolder("medium/Communicator/Log");
    dir.Write("medium/INI-data/preset.ini", "shipped preset");
    dir.Write("medium/INI-data/Vorlin/DispPgm.INI", "definitions 1");
    dir.Write("medium/DATA/Vorlin/MRS-data/Dept.dat", "initial values");
    dir.MakeFolder("medium/UserData");
    dir.MakeFolder("medium/TEMP");
    dir.Write("medium/setup", "installer");
    dir.Write("medium/setupdeck", "install menu");
    dir.Write("medium/install.html", "read me");
  }

  // kKeep is used because no other installation owns the menu entry in these tests, unless one
  // sets it up.
  InstallOutcome InstallNow() { return Install(medium, target, applications, MenuEntry::kKeep); }

  TempDir dir;
  const fs::path medium = dir / "medium";
  // The target does not exist before the first install, so CheckTarget judges it fresh.
  const fs::path target = dir / "home" / "qrm910";
  const fs::path applications = dir / "home" / "applications";
};

TEST_F(InstallationTest, InstallsTheProgramFolderWithoutTheMediumsOwnFiles) {
  const InstallOutcome outcome = InstallNow();
  ASSERT_TRUE(outcome.done) << outcome.text;
  for (const char* file :
       {"menu", "menu.png", "70-qrm910.rules", "Communicator/communicator",
        "INI-data/Vorlin/DispPgm.INI", "DATA/Vorlin/MRS-data/Dept.dat", ".qrm910-installation"})
    EXPECT_TRUE(fs::is_regular_file(target / file)) << file;
  // Empty folders on the medium are created in the target as well.
  for (const char* folder : {"Communicator/Log", "UserData", "TEMP"})
    EXPECT_TRUE(fs::is_directory(target / folder)) << folder;
  for (const char* file : {"setup", "setupdeck", "install.html"})
    EXPECT_FALSE(fs::exists(target / file)) << file;
  EXPECT_TRUE(fs::is_regular_file(applications / kDesktopEntryName));
  // The notes tell how to open the register's USB device and the serial port.
  EXPECT_NE(outcome.text.find("sudo cp '" + (target / "70-qrm910.rules").string() + "'"),
            std::string::npos);
  EXPECT_NE(outcome.text.find("dialout"), std::string::npos);
  // And what the desktop needs to open the help, the manual and folders.
  for (const char* needed : {"xdg-utils", "ウェブブラウザ", "PDFビューア", "ファイルマネージャ"})
    EXPECT_NE(outcome.text.find(needed), std::string::npos) << needed;
}

TEST_F(InstallationTest, AnUpdateReplacesTheProgramsAndKeepsTheUsersData) {
  ASSERT_TRUE(InstallNow().done);
  // Simulates the user's work in the installed folder, then ships a new version of the medium.
  dir.Write("home/qrm910/DATA/Vorlin/MRS-data/Dept.dat", "the shop's departments");
  dir.Write("home/qrm910/DATA/Sales-Report/2024/reading.csv", "sales");
  dir.Write("home/qrm910/UserData/export.csv", "export");
  dir.Write("home/qrm910/INI-data/preset.ini", "the shop's preset");
  dir.Write("home/qrm910/Communicator/porvent.ini", "the shop's link");
  dir.Write("home/qrm910/Communicator/Log/pw.log", "log");
  dir.Write("medium/menu", "menu 2");
  dir.Write("medium/Communicator/communicator", "communicator 2");
  // This file is new under DATA; nothing exists at its destination, so it is copied.
  dir.Write("medium/DATA/Rollkeep/new.txt", "a new tool's file");

  const InstallOutcome outcome = InstallNow();
  ASSERT_TRUE(outcome.done) << outcome.text;
  EXPECT_EQ(dir.Read("home/qrm910/menu"), "menu 2");
  EXPECT_EQ(dir.Read("home/qrm910/Communicator/communicator"), "communicator 2");
  // Dept.dat is on the medium too, but the user's copy wins because DATA is user-owned.
  EXPECT_EQ(dir.Read("home/qrm910/DATA/Vorlin/MRS-data/Dept.dat"), "the shop's departments");
  EXPECT_EQ(dir.Read("home/qrm910/DATA/Sales-Report/2024/reading.csv"), "sales");
  EXPECT_EQ(dir.Read("home/qrm910/DATA/Rollkeep/new.txt"), "a new tool's file");
  EXPECT_EQ(dir.Read("home/qrm910/UserData/export.csv"), "export");
  EXPECT_EQ(dir.Read("home/qrm910/INI-data/preset.ini"), "the shop's preset");
  EXPECT_EQ(dir.Read("home/qrm910/Communicator/porvent.ini"), "the shop's link");
  EXPECT_EQ(dir.Read("home/qrm910/Communicator/Log/pw.log"), "log");
}

TEST_F(InstallationTest, AnUpdateReplacesAProgramThatIsRunning) {
  ASSERT_TRUE(InstallNow().done);
  // The stub occupies the installed menu file and keeps running until released.
  StubProgram running(target / "menu", StubProgram::Hold::kUntilReleased);
  // The start returns once the program runs (its file is busy from then on).
  auto process = platform::ChildProcess::Start(running.path(), {});
  ASSERT_TRUE(process);
  const InstallOutcome outcome = InstallNow();
  EXPECT_TRUE(outcome.done) << outcome.text;
  // The file's content is the new version, swapped in by rename although the program still runs.
  EXPECT_EQ(dir.Read("home/qrm910/menu"), "menu 1");
  running.Release();
  // The stub is released and waited for before the test ends.
  process->Wait();
}

TEST_F(InstallationTest, ARefusedFolderIsLeftAsItWas) {
  // One stray file makes the folder in use, so Install refuses it. The folder gets no program
  // files, no marker and no menu entry folder.
  dir.Write("home/qrm910/letter.txt", "mine");
  const InstallOutcome outcome = InstallNow();
  EXPECT_FALSE(outcome.done);
  EXPECT_NE(outcome.text.find(target.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(target / "menu"));
  EXPECT_FALSE(fs::exists(target / ".qrm910-installation"));
  EXPECT_FALSE(fs::exists(applications));
}

TEST_F(InstallationTest, TheMenuEntryStaysWithAnotherInstallationUnlessItIsTakenOver) {
  ASSERT_TRUE(InstallNow().done);
  const fs::path second = dir / "second";
  const fs::path third = dir / "third";
  // After the first install the entry starts target, so installing elsewhere reports target.
  ASSERT_EQ(EntryOfAnotherInstallation(second, applications), target);
  const std::string question = TakeOverQuestion(target, second);
  EXPECT_NE(question.find("「" + target.string() + "」"), std::string::npos) << question;
  EXPECT_NE(question.find("「" + second.string() + "」"), std::string::npos) << question;

  // kKeep installs into second but leaves the entry starting target.
  const InstallOutcome kept = Install(medium, second, applications, MenuEntry::kKeep);
  ASSERT_TRUE(kept.done) << kept.text;
  EXPECT_EQ(EntryProgramFolder(applications), target);
  EXPECT_TRUE(fs::is_regular_file(second / "menu"));
  // The notes say where the entry stays and how this installation starts.
  EXPECT_NE(kept.text.find(target.string()), std::string::npos) << kept.text;
  // The notes give this installation's start command, quoted in single quotes.
  EXPECT_NE(kept.text.find("'" + (second / "menu").string() + "'"), std::string::npos) << kept.text;

  ASSERT_TRUE(Install(medium, third, applications, MenuEntry::kTakeOver).done);
  EXPECT_EQ(EntryProgramFolder(applications), third);
  // An update of the installation the entry starts asks nothing and keeps it.
  EXPECT_EQ(EntryOfAnotherInstallation(third, applications), std::nullopt);
  ASSERT_TRUE(Install(medium, third, applications, MenuEntry::kKeep).done);
  EXPECT_EQ(EntryProgramFolder(applications), third);
  // An entry whose installation is gone is no one's to keep.
  fs::remove_all(third);
  EXPECT_EQ(EntryOfAnotherInstallation(second, applications), std::nullopt);
  ASSERT_TRUE(Install(medium, second, applications, MenuEntry::kKeep).done);
  EXPECT_EQ(EntryProgramFolder(applications), second);
}

TEST(DesktopEntry, StartsTheMenuOfTheProgramFolderWhateverItsName) {
  struct Case {
    const char* folder;
    const char* exec;
  };
  // The cases cover plain paths, which stay unquoted, and spaces, which need double quotes. A
  // backslash is put before $, ` and ", and that backslash is itself doubled in the file's text.
  // "%" becomes "%%", and a lone backslash becomes four.
  const Case cases[] = {
      {"/home/shop/.local/share/qrm910", "Exec=/home/shop/.local/share/qrm910/menu"},
      {"/home/shop/my pos", "Exec=\"/home/shop/my pos/menu\""},
      {"/home/shop/$x`y\"", "Exec=\"/home/shop/\\\\$x\\\\`y\\\\\"/menu\""},
      {"/home/shop/100%", "Exec=/home/shop/100%%/menu"},
      {"/home/shop/a\\b", "Exec=\"/home/shop/a\\\\\\\\b/menu\""},
  };
  TempDir applications;
  for (const Case& c : cases) {
    const std::string entry = DesktopEntry(c.folder);
    EXPECT_NE(entry.find(std::string("\n") + c.exec + "\n"), std::string::npos) << c.folder << "\n"
                                                                                << entry;
    // The entry's folder reads back as it was written.
    ASSERT_EQ(WriteDesktopEntry(c.folder, applications.path()), "");
    EXPECT_EQ(EntryProgramFolder(applications.path()), fs::path(c.folder));
  }
  const std::string entry = DesktopEntry("/opt/qrm910");
  // The entry starts with the header and type lines, and takes its icon from the folder's
  // menu.png.
  EXPECT_TRUE(entry.starts_with("[Desktop Entry]\nType=Application\n"));
  EXPECT_NE(entry.find("\nIcon=/opt/qrm910/menu.png\n"), std::string::npos);
  EXPECT_NE(entry.find("\nName[ja]=ミルトナ\n"), std::string::npos);
}

}  // namespace
}  // namespace installer
