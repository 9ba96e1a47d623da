// The rollkeep program itself, started as the menu starts it.
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/wait_for_exit.h"
#include "tool_common/launch_token.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/program_run.h"

namespace {

using testing_support::ScopedEnv;
using tool::testing::ProgramFolder;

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

  // Sent once the window shows, the signal is taken up by the running event
  // loop: a start kept busy by a loaded machine would pass the watchdog's limit.
  tool::testing::FirstWindowReport firstWindow;
  auto process = platform::ChildProcess::Start(ROLLKEEP_PROGRAM, {std::string(tool::kLaunchToken)});
  ASSERT_TRUE(process);
  ASSERT_TRUE(firstWindow.Await(*process)) << "the program showed no window";
  ASSERT_TRUE(app.Exists("mes_text.INI")) << "the program did not decode its settings";
  kill(process->id(), SIGTERM);
  EXPECT_EQ(testing_support::WaitForExit(*process), 0) << "the program showed a box or failed";
  EXPECT_FALSE(app.Exists("mes_text.INI"));
  EXPECT_FALSE(app.Exists("Communicator/CNVFILTB.INI"));
  EXPECT_TRUE(app.Exists("INI-data/Rollkeep/mes_text.INI"));
  EXPECT_EQ(app.Read("DATA/Rollkeep/2403.LNK"), "kept");
}

}  // namespace
