// A Qt program whose main thread stops answering once its loop runs, as one
// reading a huge file would: it writes the file named by its argument, then
// sleeps for a minute inside an event.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <thread>

#include "tool_common/qt/termination_signals.h"

int main(int argc, char** argv) {
  if (argc != 2)
    return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tool::QuitOnTerminationSignals();
  QTimer::singleShot(0, [marker = argv[1]] {
    std::ofstream(marker) << "stalled\n";
    std::this_thread::sleep_for(std::chrono::minutes(1));
  });
  return tool::ExecUnlessTerminated();
}
