#include "tool_common/qt/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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

}  // namespace
}  // namespace tool
