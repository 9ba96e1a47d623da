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
  process->Wait();
  EXPECT_TRUE(process->HasEnded());
  EXPECT_EQ(process->ExitCode(), 7);
}

TEST(ChildProcess, PollingDoesNotWait) {
  auto process = ChildProcess::Start("sleep", {"30"});
  ASSERT_TRUE(process);
  EXPECT_FALSE(process->HasEnded());
  EXPECT_FALSE(process->ExitCode());
  kill(process->id(), SIGTERM);
  process->Wait();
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
  EXPECT_EQ(dir.Read("out.txt"), dir.path().string() + "\na b|$HOME|*|");
}

TEST(ChildProcess, AMissingProgramDoesNotStart) {
  TempDir dir;
  EXPECT_FALSE(ChildProcess::Start(dir / "no-such-program", {}));
  EXPECT_FALSE(ChildProcess::Start("/bin/true", {}, dir / "no-such-folder"));
}

TEST(ExploreFolder, OpensOnlyAnExistingFolderAsAFileUrl) {
  const TempDir temp;
  const auto tools = temp.path() / "bin";
  std::filesystem::create_directories(tools);
  // A stand-in for xdg-open that keeps its arguments.
  temp.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
  std::filesystem::permissions(tools / "xdg-open", std::filesystem::perms::owner_all);
  const testing_support::ScopedEnv path("PATH", tools.string() + ":/usr/bin:/bin");

  EXPECT_FALSE(ExploreFolder(temp.path() / "missing"));
  EXPECT_FALSE(ExploreFolder(temp.Write("plain.txt", "x")));
  EXPECT_FALSE(ExploreFolder(""));
  EXPECT_FALSE(std::filesystem::exists(tools / "xdg-open.args")) << "nothing was started";

  std::filesystem::create_directories(temp.path() / "-h 売上");
  std::optional<ChildProcess> opener = ExploreFolder(temp.path() / "-h 売上");
  ASSERT_TRUE(opener);
  opener->Wait();
  const std::optional<std::string> args = ReadWholeFile(tools / "xdg-open.args");
  ASSERT_TRUE(args);
  EXPECT_EQ(*args, FolderUrl(temp.path() / "-h 売上") + "\n");
}

TEST(ExploreFolder, TheUrlEncodesEveryByteThatCouldBeReadOtherwise) {
  EXPECT_EQ(FolderUrl("/home/shop/UserData"), "file:///home/shop/UserData");
  EXPECT_EQ(FolderUrl("/tmp/a b/%x?#;&"), "file:///tmp/a%20b/%25x%3F%23%3B%26");
  EXPECT_EQ(FolderUrl("/tmp/売"), "file:///tmp/%E5%A3%B2");
  EXPECT_EQ(FolderUrl("/tmp/x/../y/"), "file:///tmp/y/");
}

}  // namespace
}  // namespace platform
