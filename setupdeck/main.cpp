// The install menu.
#include <QApplication>

#include "launcher_common/qt/qt_program_starter.h"
#include "platform/folders.h"
#include "setupdeck/install_menu_logic.h"
#include "setupdeck/install_menu_window.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/termination_signals.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  tool::ToolApplication application(argc, argv);
  tool::QtUiServices ui;
  // A second copy gets no instance, because ClaimInstallMenu tells the user the program is already
  // running and the program ends with 0. instance stays alive to the end of main, so the claim is
  // held while the menu runs.
  const auto instance =
      setupdeck::ClaimInstallMenu(ui, platform::InstanceMutexName(setupdeck::kMutexBase));
  if (!instance)
    return 0;
  launcher::QtProgramStarter starter;
  setupdeck::InstallMenuLogic logic(platform::AppDir(), starter, ui);
  setupdeck::InstallMenuWindow window(logic);
  // Closing the window ends the event loop.
  window.SetOnClosed([] { QCoreApplication::quit(); });
  window.show();
  return tool::ExecUnlessTerminated();
}
