// Build step: the picture of the install menu for the help page and the
// manual.
//
//   setupdeck_window_pictures <pictures folder>

#include "platform/qt/window_pictures.h"
#include "launcher_common/qt/qt_program_starter.h"
#include "setupdeck/install_menu_logic.h"
#include "setupdeck/install_menu_window.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  return platform::RunPictureStep<tool::ToolApplication>(
      argc, argv, "setupdeck_window_pictures", [](platform::PictureAlbum& album) {
        tool::QtUiServices ui;
        launcher::QtProgramStarter starter;
        setupdeck::InstallMenuLogic logic("/media/cdrom", starter, ui);
        setupdeck::InstallMenuWindow window(logic);
        window.show();
        album.Take(window, "setupdeck.png");
      });
}
