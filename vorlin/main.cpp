// The programming tool.
#include <QApplication>

#include "platform/folders.h"
#include "tool_common/qt/qt_process_waiter.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/sel_sd_drv_form.h"
#include "tool_common/qt/tool_application.h"
#include "vorlin/records/transfer_flows.h"
#include "vorlin/records/vorlin_session.h"
#include "vorlin/screens/navigator_windows.h"

int main(int argc, char** argv) {
  tool::ToolApplication application(argc, argv);
  tool::QtUiServices ui;

  const auto session =
      vorlin::VorlinSession::Start(application.arguments(), ui, platform::AppDir());
  if (!session)
    return 0;
  tool::QtProcessWaiter waiter;
  tool::QtDriveChooser chooser;
  vorlin::TransferFlows flows(*session, waiter, chooser);
  vorlin::QtNavigator navigator(*session, flows);
  vorlin::RegisterVorlinWindows(navigator);
  navigator.SetOnEnd([] { QCoreApplication::quit(); });
  navigator.Start();
  // The unload of the last window deletes the work and decoded INI files,
  // also when the desktop ends the program.
  navigator.Run();
  return 0;
}
