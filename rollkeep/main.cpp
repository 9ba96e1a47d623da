// The electronic journal tool.
#include <QApplication>

#include "platform/folders.h"
#include "rollkeep/core/rollkeep_session.h"
#include "rollkeep/screens/navigator_qt.h"
#include "tool_common/qt/qt_process_waiter.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/sel_sd_drv_form.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  tool::ToolApplication application(argc, argv);
  tool::QtUiServices ui;
  tool::QtProcessWaiter waiter;
  tool::QtDriveChooser chooser;

  const auto session = rollkeep::RollkeepSession::Start(application.arguments(), ui, waiter,
                                                        chooser, platform::AppDir());
  if (!session)
    return 0;
  rollkeep::QtNavigator navigator(*session);
  navigator.SetOnEnd([] { QCoreApplication::quit(); });
  navigator.Start();
  // An end the windows did not take (the desktop ending the program): the
  // files their closes would delete go all the same.
  navigator.Run();
  return 0;
}
