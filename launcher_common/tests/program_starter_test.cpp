/*
 * Starts the stub program through QtProgramStarter. The arguments must arrive unchanged, and the
 * end must be reported only after the stub is released. A start that fails returns false and never
 * calls its end handler.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "launcher_common/qt/qt_program_starter.h"
#include "launcher_common/testing/stub_program.h"
#include "platform/testing/temp_dir.h"

namespace launcher {
namespace {

using testing::StubProgram;
using testing_support::TempDir;

TEST(QtProgramStarter, StartsFromTheArgumentVectorAndReportsTheEnd) {
  TempDir dir;
  // Held, the stub is still running when the test checks that no end was reported.
  StubProgram stub(dir / "a tool", StubProgram::Hold::kUntilReleased);
  QtProgramStarter starter;
  bool ended = false;
  ASSERT_TRUE(starter.Start(stub.path(), {"one two", "$HOME"}, [&] { ended = true; }));
  // Spins the event loop until the stub has written its argument record.
  ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Started(); }));
  // Nothing went through a shell: the arguments arrive as given.
  EXPECT_EQ(*stub.Arguments(),
            (std::vector<std::string>{stub.path().string(), "one two", "$HOME"}));
  EXPECT_FALSE(ended);
  stub.Release();
  // The starter's poll timer must notice the end within the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }));
}

TEST(QtProgramStarter, AProgramThatCannotStartIsReportedAndNeverEnds) {
  TempDir dir;
  // A script file written without an execute bit, expected to be refused like a missing file.
  dir.Write("not executable", "#!/bin/sh\n");
  QtProgramStarter starter;
  bool ended = false;
  EXPECT_FALSE(starter.Start(dir / "missing", {}, [&] { ended = true; }));
  EXPECT_FALSE(starter.Start(dir / "not executable", {}, [&] { ended = true; }));
  // Gives any timer a turn; refused starts are never watched, so no handler can run.
  QCoreApplication::processEvents();
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace launcher
