// Build step: the picture of the installer's window for the help page and the
// manual, proposing the installation folder of a shop owner's home.
//
//   setup_window_pictures <pictures folder>

#include "platform/qt/window_pictures.h"
#include "installer/setup_form.h"
#include "installer/setup_form_logic.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  return platform::RunPictureStep<tool::ToolApplication>(
      argc, argv, "setup_window_pictures", [](platform::PictureAlbum& album) {
        installer::QtFolderPicker picker;
        installer::QtQuestion question;
        installer::SetupFormLogic logic("/media/cdrom", {"/home/shop/.local/share/qrm910", {}},
                                        "/home/shop/.local/share/applications", picker, question);
        installer::SetupForm form(logic);
        form.show();
        album.Take(form, "setup.png");
      });
}
