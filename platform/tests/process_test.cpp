/*
 * Tests ChildProcess, ShellOpen and FileUrl. ChildProcess starts a program with its arguments
 * passed as they are and an optional working folder, and reports whether and how it ended.
 * ShellOpen resolves the target case-blind, turns it into a file URL and starts xdg-open with it.
 * The ShellOpen tests put a script named xdg-open in a folder that becomes the whole PATH, so they
 * need no real opener; the script writes what it received to a record file beside itself.
 * OpenFailureOfExit turns xdg-open's exit code into the reason for a failure.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

TEST(ChildProcess, ReportsTheExitCodeOnceEnded) {
  auto process = ChildProcess::Start("/bin/sh", {"-c", "exit 7"});
  ASSERT_TRUE(process);
  // Wait blocks until the child ends, so HasEnded and ExitCode are settled afterwards.
  process->Wait();
  EXPECT_TRUE(process->HasEnded());
  EXPECT_EQ(process->ExitCode(), 7);
}

TEST(ChildProcess, PollingDoesNotWait) {
  auto process = ChildProcess::Start("sleep", {"30"});
  ASSERT_TRUE(process);
  EXPECT_FALSE(process->HasEnded());
  // ExitCode tests false while the child still runs.
  EXPECT_FALSE(process->ExitCode());
  kill(process->id(), SIGTERM);
  process->Wait();
  // A child ended by a signal reports -1.
  EXPECT_EQ(process->ExitCode(), -1);
}

TEST(ChildProcess, RunsInTheWorkingFolderWithArgumentsUntouched) {
  TempDir dir;
  // The arguments reach the program as they are: no shell splits or expands them.
  auto process = ChildProcess::Start(
      "/bin/sh", {"-c", "pwd > out.txt; printf '%s|' \"$@\" >> out.txt", "sh", "a b", "$HOME", "*"},
      dir.path());
  ASSERT_TRUE(process);
  process->Wait();
  // pwd shows the working folder. "sh" becomes $0, so $@ is the three arguments, each printed as
  // given and followed by '|'.
  EXPECT_EQ(dir.Read("out.txt"), dir.path().string() + "\na b|$HOME|*|");
}

TEST(ChildProcess, AMissingProgramDoesNotStart) {
  TempDir dir;
  // A program that does not exist, or a working folder that does not exist, makes Start return
  // nothing.
  EXPECT_FALSE(ChildProcess::Start(dir / "no-such-program", {}));
  EXPECT_FALSE(ChildProcess::Start("/bin/true", {}, dir / "no-such-folder"));
}

// A folder on PATH that holds a stand-in for xdg-open written by the test.
class StandInOpener {
 public:
  // An empty script writes no xdg-open, so PATH then holds no opener at all.
  explicit StandInOpener(const std::string& script) {
    std::filesystem::create_directories(bin_);
    if (!script.empty()) {
      temp_.Write("bin/xdg-open", "#!/bin/sh\n" + script);
      // owner_all makes the script executable, which PATH lookup needs.
      std::filesystem::permissions(bin_ / "xdg-open", std::filesystem::perms::owner_all);
    }
  }
  const TempDir& temp() const { return temp_; }
  std::filesystem::path Record() const { return bin_ / "record"; }

 private:
  TempDir temp_;
  // Members are built in the order they are declared, so bin_ can use temp_'s path and path_ can
  // use bin_.
  std::filesystem::path bin_ = temp_.path() / "bin";
  // Only the stand-in's folder: the machine's own xdg-open is never found
  // (the stand-ins use the shell's built-in commands alone).
  testing_support::ScopedEnv path_{"PATH", bin_.string()};
};

TEST(ShellOpen, HandsAFileOrFolderToXdgOpenAsAFileUrlInTheWorkingFolder) {
  const StandInOpener stand_in("{ pwd; printf '%s\\n' \"$@\"; } >> \"${0%/*}/record\"\n");
  const TempDir& temp = stand_in.temp();
  std::filesystem::create_directories(temp.path() / "-h 売上");
  const std::filesystem::path page = temp.Write("help/QR_M910Manual1.html", "<html>");

  const std::string help = (temp.path() / "help").string();
  struct Case {
    std::filesystem::path target;
    std::filesystem::path workingFolder;
    std::string pwd;
    std::filesystem::path opened;  // the existing file or folder
  };
  // The cases show that the working folder becomes pwd, that a missing one leaves the test's own
  // current folder, that target and working folder are both found case-blind, and that a name
  // starting with "-h" reaches xdg-open inside a file URL.
  for (const Case& c :
       {Case{temp.path() / "-h 売上", "/", "/", temp.path() / "-h 売上"},
        Case{page, temp.path() / "help", help, page},
        Case{page, temp.path() / "gone", std::filesystem::current_path().string(), page},
        // Names found without regard to letter case, as everywhere else.
        Case{temp.path() / "HELP/qr_m910manual1.HTML", temp.path() / "Help", help, page},
        Case{temp.path() / "-H 売上/", temp.path() / "help", help, temp.path() / "-h 売上/"}}) {
    // The record is emptied before each call, so it holds only that call's lines.
    std::filesystem::remove(stand_in.Record());
    ShellOpening opening = ShellOpen(c.target, c.workingFolder);
    ASSERT_TRUE(opening.opener) << c.target;
    EXPECT_FALSE(opening.failure);
    opening.opener->Wait();
    EXPECT_EQ(opening.opener->ExitCode(), 0);
    // The argument is the file URL of the name as spelled on disk, with a folder's trailing slash
    // kept.
    EXPECT_EQ(ReadWholeFile(stand_in.Record()), c.pwd + "\n" + FileUrl(c.opened) + "\n")
        << c.target;
  }
}

TEST(ShellOpen, SaysWhyNothingWasStarted) {
  const TempDir temp;
  {
    const StandInOpener stand_in(": > \"${0%/*}/record\"\n");
    for (const std::filesystem::path& missing :
         {temp.path() / "missing.pdf", std::filesystem::path()}) {
      // A missing file and an empty path both fail with kMissing before any process starts.
      const ShellOpening opening = ShellOpen(missing);
      EXPECT_FALSE(opening.opener);
      EXPECT_EQ(opening.failure, OpenFailure::kMissing);
    }
    // The script would have created the record, so its absence shows nothing was run.
    EXPECT_FALSE(std::filesystem::exists(stand_in.Record())) << "nothing was started";
  }
  // With no xdg-open on PATH the failure is kNoOpener.
  const StandInOpener none("");
  const ShellOpening opening = ShellOpen(temp.Write("manual.pdf", "%PDF"));
  EXPECT_FALSE(opening.opener);
  EXPECT_EQ(opening.failure, OpenFailure::kNoOpener);
}

TEST(ShellOpen, AFailingXdgOpenEndsWithTheCodeThatSaysWhy) {
  struct Case {
    int exitCode;
    std::optional<OpenFailure> failure;
  };
  for (const Case& c :
       {Case{0, std::nullopt}, Case{1, OpenFailure::kFailed}, Case{2, OpenFailure::kMissing},
        Case{3, OpenFailure::kNoProgram}, Case{4, OpenFailure::kFailed}}) {
    // Any exit code still gives an opener; the reason for a failure comes only from
    // OpenFailureOfExit after Wait.
    const StandInOpener stand_in("exit " + std::to_string(c.exitCode) + "\n");
    ShellOpening opening = ShellOpen(stand_in.temp().Write("page.html", "<html>"));
    ASSERT_TRUE(opening.opener);
    opening.opener->Wait();
    ASSERT_EQ(opening.opener->ExitCode(), c.exitCode);
    // 0 means no failure, 1 and 4 mean kFailed, 2 means kMissing and 3 means kNoProgram.
    EXPECT_EQ(OpenFailureOfExit(c.exitCode), c.failure) << c.exitCode;
  }
  // Ended by a signal (the -1 of ExitCode).
  EXPECT_EQ(OpenFailureOfExit(-1), OpenFailure::kFailed);
}

TEST(FileUrl, EncodesEveryByteThatCouldBeReadOtherwise) {
  EXPECT_EQ(FileUrl("/home/shop/UserData"), "file:///home/shop/UserData");
  // A space, %, ?, #, ; and & are each percent-encoded.
  EXPECT_EQ(FileUrl("/tmp/a b/%x?#;&"), "file:///tmp/a%20b/%25x%3F%23%3B%26");
  // A non-ASCII name is encoded one UTF-8 byte at a time.
  EXPECT_EQ(FileUrl("/tmp/売"), "file:///tmp/%E5%A3%B2");
  // ".." is folded away, and the trailing slash stays.
  EXPECT_EQ(FileUrl("/tmp/x/../y/"), "file:///tmp/y/");
}

}  // namespace
}  // namespace platform
