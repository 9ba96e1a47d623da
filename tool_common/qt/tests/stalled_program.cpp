// A Qt program that stops answering, for the signals' tests. It writes the
// file named by its argument once its loop runs, then
//   (no mode)  sleeps for a minute inside an event, as one reading a huge file
//              would;
//   exit       answers until its loop ends, writes "<file>.leaving" and sleeps
//              for a minute on its way out, as one stuck in its end would.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "tool_common/qt/termination_signals.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3)
    return 2;
  const bool stuckInItsEnd = argc == 3 && std::string_view(argv[2]) == "exit";
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tool::QuitOnTerminationSignals();
  const std::string marker = argv[1];
  QTimer::singleShot(0, [&marker, stuckInItsEnd] {
    std::ofstream(marker) << "running\n";
    if (!stuckInItsEnd)
      std::this_thread::sleep_for(std::chrono::minutes(1));
  });
  const int result = tool::ExecUnlessTerminated();
  if (stuckInItsEnd) {
    std::ofstream(marker + ".leaving") << "leaving\n";
    std::this_thread::sleep_for(std::chrono::minutes(1));
  }
  return result;
}
