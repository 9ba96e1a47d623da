// The logo maker.
#include <QApplication>

#include "crestpad/core/crestpad_session.h"
#include "crestpad/core/logo_sender.h"
#include "crestpad/screens/navigator_windows.h"
#include "platform/folders.h"
#include "tool_common/qt/qt_process_waiter.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/sel_sd_drv_form.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  tool::ToolApplication application(argc, argv);
  tool::QtUiServices ui;

  const auto session =
      crestpad::CrestpadSession::Start(application.arguments(), ui, platform::AppDir());
  if (!session)
    return 0;
  tool::QtProcessWaiter waiter;
  tool::QtDriveChooser chooser;
  crestpad::LogoSender sender(*session, waiter, chooser);
  crestpad::QtNavigator navigator(*session, sender);
  crestpad::RegisterCrestpadWindows(navigator);
  navigator.SetOnEnd([] { QCoreApplication::quit(); });
  navigator.Start();
  // An end the windows did not take (the desktop ending the program): the
  // decoded settings files are deleted all the same.
  navigator.Run();
  return 0;
}
