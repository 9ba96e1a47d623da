// The picture menu.
#include <QApplication>

#include "launcher_common/qt/qt_program_starter.h"
#include "menu/menu_form.h"
#include "menu/menu_logic.h"
#include "platform/folders.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/termination_signals.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  tool::ToolApplication application(argc, argv);
  tool::QtUiServices ui;
  // instance holds the claim until main returns. When it is null, another menu of this user runs
  // and has been told so, and this copy ends quietly with 0.
  const auto instance = menu::ClaimMenu(ui);
  if (!instance)
    return 0;
  // Declared before logic and form, which keep references to it and to ui, so that it is destroyed
  // after both.
  launcher::QtProgramStarter starter;
  menu::MenuLogic logic(platform::AppDir(), starter, ui);
  menu::MenuForm form(logic);
  // Closing the menu window ends the event loop and so the program.
  form.SetOnClosed([] { QCoreApplication::quit(); });
  form.show();
  return tool::ExecUnlessTerminated();
}
