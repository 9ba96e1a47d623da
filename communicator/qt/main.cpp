// communicator: runs one command file against the register and leaves its
// result (see communicator/application.h).

#include <string>
#include <vector>

#include "communicator/application.h"
#include "communicator/qt/cancel_signals.h"
#include "communicator/qt/qt_ui.h"

int main(int argc, char** argv) {
  communicator::InstallCancelSignals();
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  communicator::QtCommunicatorUi ui(argc > 0 ? argv[0] : "communicator");
  return communicator::RunApplication(arguments, communicator::ProgramFolder(),
                                      communicator::MakePortwireLibrary(), ui);
}
