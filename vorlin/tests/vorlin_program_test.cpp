// The vorlin program itself, started as the menu starts it.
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
// the end road of its first window: the work files and the decoded INI files
// are deleted, the store and the command file stay.
TEST(VorlinProgram, StartsWithTheTokenAndEndsCleanlyWhenTheDesktopEndsIt) {
  ScopedEnv key("QRM910_SCRAMBLE_KEY", "t3stKey");
  ScopedEnv platformName("QT_QPA_PLATFORM", "offscreen");
  ProgramFolder app;
  ScopedEnv appDir("QRM910_APPDIR", app.path().string());
  app.WriteScrambled("INI-data/Vorlin/DispPgm.INI", "[PGM]\nnum=1\nsec1=PLU\n");
  app.WriteScrambled("INI-data/Vorlin/Pvntsys.INI",
                     "[ITEM]\nitemnum=1\nitem1=PLU,1,1,1\n[FILE]\nfilenum=1\nfile1=PLU,12\n");
  app.WriteScrambled("Communicator/_CNVFILTB.INI", "[T]\n");
  app.WriteRaw("DATA/PLU.dat", "old");
  app.WriteRaw("TEMP/COMMAND1.CMD", "kept");

  // Sent once the window shows, the signal is taken up by the running event
  // loop: a start kept busy by a loaded machine would pass the watchdog's limit.
  tool::testing::FirstWindowReport firstWindow;
  auto process = platform::ChildProcess::Start(VORLIN_PROGRAM, {std::string(tool::kLaunchToken)});
  ASSERT_TRUE(process);
  ASSERT_TRUE(firstWindow.Await(*process)) << "the program showed no window";
  ASSERT_TRUE(app.Exists("DispPgm.INI")) << "the program did not decode its settings";
  kill(process->id(), SIGTERM);
  EXPECT_EQ(testing_support::WaitForExit(*process), 0) << "the program showed a box or failed";
  EXPECT_FALSE(app.Exists("DATA/PLU.dat"));
  EXPECT_FALSE(app.Exists("DispPgm.INI"));
  EXPECT_FALSE(app.Exists("Communicator/CNVFILTB.INI"));
  EXPECT_TRUE(app.Exists("INI-data/Vorlin/DispPgm.INI"));
  EXPECT_TRUE(app.Exists("TEMP/COMMAND1.CMD"));
}

}  // namespace
