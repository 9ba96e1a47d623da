#include "tool_common/qt/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

using Clock = std::chrono::steady_clock;

bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (!done() && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return done();
}

// The stalled program of this folder's tests, in a mode (stalled_program.cpp),
// started and running; killed at the end of the test if it still runs.
class StalledProgram {
 public:
  StalledProgram(const std::filesystem::path& marker, std::vector<std::string> mode) {
    mode.insert(mode.begin(), marker.string());
    program_ = platform::ChildProcess::Start(QRM910_STALLED_PROGRAM, mode);
    if (program_)
      WaitUntil([&] { return std::filesystem::exists(marker) || program_->HasEnded(); },
                std::chrono::seconds(30));
  }
  ~StalledProgram() {
    if (program_ && !program_->HasEnded()) {
      ::kill(program_->id(), SIGKILL);
      program_->Wait();
    }
  }
  bool Running() { return program_ && !program_->HasEnded(); }
  void Signal(int signal) const { ::kill(program_->id(), signal); }
  // Whether it ended within the bound, generous for a loaded machine and far
  // below the minute the program sleeps.
  bool Ends() {
    return WaitUntil([this] { return program_->HasEnded(); }, std::chrono::seconds(5));
  }
  std::optional<int> ExitCode() { return program_->ExitCode(); }

 private:
  std::optional<platform::ChildProcess> program_;
};

// A program whose main thread is busy (here it sleeps a minute) still ends
// within a second of the desktop's signal, as the desktop ends it.
TEST(TerminationSignals, AProgramBusyOnItsMainThreadStillEnds) {
  const testing_support::TempDir folder;
  StalledProgram program(folder / "stalled", {});
  ASSERT_TRUE(program.Running());

  program.Signal(SIGTERM);
  EXPECT_TRUE(program.Ends());
  EXPECT_EQ(program.ExitCode(), -1) << "ended by the signal, as without a handler";
}

// The first signal ends the loop and the program goes its way out; when it is
// stuck there, the desktop's second request ends it.
TEST(TerminationSignals, ASecondSignalEndsAProgramStuckOnItsWayOut) {
  for (const auto& [first, second] :
       {std::pair{SIGTERM, SIGTERM}, std::pair{SIGINT, SIGINT}, std::pair{SIGTERM, SIGINT}}) {
    SCOPED_TRACE(testing::Message() << first << " then " << second);
    const testing_support::TempDir folder;
    const std::filesystem::path marker = folder / "stuck";
    StalledProgram program(marker, {"exit"});
    ASSERT_TRUE(program.Running());

    program.Signal(first);
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(marker.string() + ".leaving"); },
                          std::chrono::seconds(5)))
        << "the loop took the first signal up";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(program.Running()) << "the first signal, taken up, leaves the way out to run";

    program.Signal(second);
    EXPECT_TRUE(program.Ends());
    EXPECT_EQ(program.ExitCode(), -1) << "ended by the signal, as without a handler";
  }
}

}  // namespace
}  // namespace tool
