#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>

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

}  // namespace
}  // namespace platform
