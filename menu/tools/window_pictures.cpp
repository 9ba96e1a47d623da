// Build step: pictures of the picture menu and of the message the suite shows
// when the desktop cannot open a file, for the help page and the manual.
//
//   menu_window_pictures <pictures folder>

#include <QMessageBox>

#include "launcher_common/qt/qt_program_starter.h"
#include "menu/menu_form.h"
#include "menu/menu_logic.h"
#include "platform/qt/window_pictures.h"
#include "tool_common/open_failure_message.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  return platform::RunPictureStep<tool::ToolApplication>(
      argc, argv, "menu_window_pictures", [](platform::PictureAlbum& album) {
        tool::QtUiServices ui;
        launcher::QtProgramStarter starter;
        menu::MenuLogic logic("/home/shop/.local/share/qrm910", starter, ui);
        menu::MenuForm form(logic);
        form.show();
        album.Take(form, "menu.png");
        // The manual's button on a desktop without xdg-utils.
        QMessageBox box;
        tool::PrepareMessageBox(
            box, tool::OpenFailureMessage("/home/shop/.local/share/qrm910/QR_M910Manual.pdf",
                                          platform::OpenFailure::kNoOpener));
        box.show();
        album.Take(box, "open_failure.png");
      });
}
