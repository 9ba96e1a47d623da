// The programming tool.
#include <QApplication>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "tool_common/launch.h"
#include "tool_common/qt/qt_process_waiter.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/sel_sd_drv_form.h"
#include "tool_common/qt/termination_signals.h"
#include "vorlin/records/transfer_flows.h"
#include "vorlin/records/vorlin_session.h"
#include "vorlin/screens/navigator_windows.h"

int main(int argc, char** argv) {
  // The launch check sees the arguments as given; Qt is handed none of them.
  const std::vector<std::string> arguments = tool::ArgumentsOf(argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  // The program ends when its first window is closed, not with its last
  // window: a hand-over shows the next window.
  QApplication::setQuitOnLastWindowClosed(false);
  tool::QuitOnTerminationSignals();
  tool::QtUiServices ui;

  const auto session = vorlin::VorlinSession::Start(arguments, ui, platform::AppDir());
  if (!session)
    return 0;
  tool::QtProcessWaiter waiter;
  tool::QtDriveChooser chooser;
  vorlin::TransferFlows flows(*session, waiter, chooser);
  vorlin::QtNavigator navigator(*session, flows);
  vorlin::RegisterVorlinWindows(navigator);
  navigator.SetOnEnd([] { QCoreApplication::quit(); });
  navigator.Start();
  if (!navigator.ended())
    application.exec();
  // An end the windows did not take (the desktop ending the program): the
  // unload of the last window still deletes the work and decoded INI files.
  if (!navigator.ended())
    navigator.Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
