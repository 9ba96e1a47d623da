// Build step: the picture of the installer's window for the help page and the
// manual, proposing the installation folder of a shop owner's home.
//
//   setup_window_pictures <pictures folder>

#include <QApplication>
#include <iostream>

#include "installer/setup_form.h"
#include "installer/setup_form_logic.h"
#include "platform/qt/window_pictures.h"
#include "tool_common/qt/tool_application.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: setup_window_pictures <pictures folder>\n";
    return 2;
  }
  char* qtArgs[] = {argv[0]};
  tool::ToolApplication application(1, qtArgs);
  platform::PictureAlbum album(argv[1]);
  installer::QtFolderPicker picker;
  installer::QtQuestion question;
  installer::SetupFormLogic logic("/media/cdrom", {"/home/shop/.local/share/qrm910", {}},
                                  "/home/shop/.local/share/applications", picker, question);
  installer::SetupForm form(logic);
  form.show();
  album.Take(form, "setup.png");
  return album.Finish();
}
