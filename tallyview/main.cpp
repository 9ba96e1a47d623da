// The sales report tool.
#include <QApplication>

#include "platform/folders.h"
#include "tallyview/core/acquisition.h"
#include "tallyview/core/tallyview_session.h"
#include "tallyview/screens/navigator_windows.h"
#include "tool_common/qt/qt_folder_picker.h"
#include "tool_common/qt/qt_process_waiter.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/sel_sd_drv_form.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  tool::ToolApplication application(argc, argv);
  tool::QtUiServices ui;

  const auto session =
      tallyview::TallyviewSession::Start(application.arguments(), ui, platform::AppDir());
  if (!session)
    return 0;
  tool::QtProcessWaiter waiter;
  tool::QtDriveChooser chooser;
  tool::QtFolderPicker folders;
  tallyview::Acquisition acquisition(*session, waiter, chooser);
  tallyview::QtNavigator navigator(*session, acquisition, folders);
  tallyview::RegisterSalesWindows(navigator);
  navigator.SetOnEnd([] { QCoreApplication::quit(); });
  navigator.Start();
  // The unload of the last window deletes the work and decoded INI files,
  // also when the desktop ends the program.
  navigator.Run();
  return 0;
}
