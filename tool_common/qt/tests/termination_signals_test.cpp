#include "tool_common/qt/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/process.h"
#include "platform/testing/temp_dir.h"

namespace tool {
namespace {

// A start-up message box runs its own loop before the main loop exists; the
// desktop's signal must end it, and the main loop must then not start.
TEST(TerminationSignals, ASignalDuringAStartUpBoxEndsTheBoxAndTheMainLoopNeverRuns) {
  QuitOnTerminationSignals();
  ASSERT_FALSE(TerminationRequested());

  QMessageBox box(QMessageBox::Information, "caption", "text", QMessageBox::Ok);
  bool boxOutlivedTheSignal = false;
  QTimer::singleShot(0, [] { ::raise(SIGTERM); });
  // Safety bounds so that a failure shows as one, not as a hang.
  QTimer::singleShot(5000, &box, [&] {
    boxOutlivedTheSignal = true;
    box.done(0);
  });
  box.exec();
  EXPECT_FALSE(boxOutlivedTheSignal);
  EXPECT_TRUE(TerminationRequested());

  bool mainLoopRan = false;
  QTimer mainLoopWatch;
  mainLoopWatch.setSingleShot(true);
  QObject::connect(&mainLoopWatch, &QTimer::timeout, [&] {
    mainLoopRan = true;
    QCoreApplication::exit(0);
  });
  mainLoopWatch.start(1000);
  EXPECT_EQ(ExecUnlessTerminated(), 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(mainLoopRan);
}

// A program whose main thread is busy (here it sleeps a minute) still ends
// within a second of the desktop's signal, as the desktop ends it.
TEST(TerminationSignals, AProgramBusyOnItsMainThreadStillEnds) {
  using Clock = std::chrono::steady_clock;
  const testing_support::TempDir folder;
  const std::filesystem::path marker = folder / "stalled";
  auto program = platform::ChildProcess::Start(QRM910_STALLED_PROGRAM, {marker.string()});
  ASSERT_TRUE(program);
  const auto waitUntil = [](auto done, std::chrono::seconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    while (!done() && Clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return done();
  };
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(marker) || program->HasEnded(); },
                        std::chrono::seconds(30)));
  ASSERT_FALSE(program->HasEnded());

  ::kill(program->id(), SIGTERM);
  // A generous bound for a loaded machine, far below the minute's sleep.
  const bool ended = waitUntil([&] { return program->HasEnded(); }, std::chrono::seconds(5));
  EXPECT_TRUE(ended);
  if (!ended) {
    ::kill(program->id(), SIGKILL);
    program->Wait();
  }
  EXPECT_EQ(program->ExitCode(), -1) << "ended by the signal, as without a handler";
}

}  // namespace
}  // namespace tool
