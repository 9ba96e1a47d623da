// The rollkeep program itself, started as the menu starts it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "tool_common/launch_token.h"
#include "tool_common/testing/program_folder.h"

namespace {

using testing_support::ScopedEnv;
using tool::testing::ProgramFolder;

// Waits for the program without hanging the test run when it shows a box.
std::optional<int> WaitFor(platform::ChildProcess& process) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!process.HasEnded()) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(process.id(), SIGKILL);
      process.Wait();
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return process.ExitCode();
}

// The desktop ending the program (SIGTERM, as when the session ends) takes
// the start window's end road: the decoded INI files are deleted, the store
// and the archive stay.
TEST(RollkeepProgram, StartsWithTheTokenAndEndsCleanlyWhenTheDesktopEndsIt) {
  ScopedEnv key("QRM910_SCRAMBLE_KEY", "t3stKey");
  ScopedEnv platformName("QT_QPA_PLATFORM", "offscreen");
  ProgramFolder app(tool::kRollkeepProfile);
  ScopedEnv appDir("QRM910_APPDIR", app.path().string());
  app.WriteScrambled("INI-data/Rollkeep/mes_text.INI", "[Open]\nLblPC=パソコンから\n");
  app.WriteScrambled("Communicator/_CNVFILTB.INI", "[T]\n");
  app.WriteRaw("DATA/Rollkeep/2403.LNK", "kept");

  auto process = platform::ChildProcess::Start(ROLLKEEP_PROGRAM, {std::string(tool::kLaunchToken)});
  ASSERT_TRUE(process);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!app.Exists("mes_text.INI") && !process->HasEnded() &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(app.Exists("mes_text.INI")) << "the program did not start";
  // The window is up once the event loop runs; a signal before it would end
  // the program before its window shows, which takes the same road.
  kill(process->id(), SIGTERM);
  EXPECT_EQ(WaitFor(*process), 0) << "the program showed a box or failed";
  EXPECT_FALSE(app.Exists("mes_text.INI"));
  EXPECT_FALSE(app.Exists("Communicator/CNVFILTB.INI"));
  EXPECT_TRUE(app.Exists("INI-data/Rollkeep/mes_text.INI"));
  EXPECT_EQ(app.Read("DATA/Rollkeep/2403.LNK"), "kept");
}

}  // namespace
