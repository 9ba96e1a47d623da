#include "tool_common/qt/qt_process_waiter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "platform/testing/temp_dir.h"
#include "tool_common/qt/termination_signals.h"

namespace tool {
namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(QtProcessWaiter, KeepsTheWindowsServedButTakesNoInputUntilTheProcessEnds) {
  QPushButton window(QStringLiteral("To ECR"));
  int clicks = 0;
  QObject::connect(&window, &QPushButton::clicked, [&] { ++clicks; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  auto process = platform::ChildProcess::Start("sleep", {"0.4"});
  ASSERT_TRUE(process);
  int ticks = 0;
  QTimer ticker;  // stands for the painting and timers of the tool's windows
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  bool closed = true;
  QTimer::singleShot(100, [&] {
    QTest::mouseClick(&window, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Space);
    closed = window.close();
  });

  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  QtProcessWaiter waiter;
  waiter.WaitUntilEnded(*process);
  const double cpu = CpuSeconds() - cpuStart;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;

  EXPECT_TRUE(process->HasEnded());
  EXPECT_GT(ticks, 5) << "events were not processed during the wait";
  EXPECT_FALSE(closed);
  EXPECT_TRUE(window.isVisible());
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 0) << "input reached the window during the wait, or after it";
  // Polling between pauses, not spinning: the wait costs a fraction of its time.
  EXPECT_LT(cpu, wall.count() / 2);

  // Afterwards the window takes input again.
  QTest::mouseClick(&window, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

// The desktop ending the tool while the communicator runs: the termination
// goes on to the communicator (which takes it as Cancel and ends), and the
// wait returns once it has ended.
TEST(QtProcessWaiter, PassesTheDesktopsTerminationOnToTheProcessAndWaitsForItsEnd) {
  QuitOnTerminationSignals();
  const testing_support::TempDir folder;
  const auto ready = folder / "ready";
  // Stands for the communicator: ends with its cancel code on SIGTERM, else
  // on its own after about ten seconds.
  auto process = platform::ChildProcess::Start(
      "sh", {"-c",
             "trap 'exit 113' TERM; : > \"$0\"; i=0; while [ $i -lt 200 ]; do sleep 0.05; "
             "i=$((i+1)); done",
             ready.string()});
  ASSERT_TRUE(process);
  QTimer signalOnceReady;
  QObject::connect(&signalOnceReady, &QTimer::timeout, [&] {
    if (std::filesystem::exists(ready)) {
      signalOnceReady.stop();
      ::raise(SIGTERM);
    }
  });
  signalOnceReady.start(10);

  QtProcessWaiter waiter;
  waiter.WaitUntilEnded(*process);
  EXPECT_TRUE(TerminationRequested());
  EXPECT_EQ(process->ExitCode(), 113) << "the process did not get the termination";
}

TEST(QtProcessWaiter, ReturnsAtOnceForAnEndedProcess) {
  auto process = platform::ChildProcess::Start("true", {});
  ASSERT_TRUE(process);
  process->Wait();
  QtProcessWaiter waiter;
  waiter.WaitUntilEnded(*process);
  EXPECT_EQ(process->ExitCode(), 0);
}

}  // namespace
}  // namespace tool
