// Build step: the picture of the communicator's progress dialog "通信状況"
// for the help page and the manual, as a run on the USB link shows it.
//
//   communicator_window_pictures <pictures folder>

#include <QApplication>
#include <iostream>

#include "communicator/progress_logic.h"
#include "communicator/qt/progress_dialog.h"
#include "platform/qt/japanese_translations.h"
#include "platform/qt/window_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: communicator_window_pictures <pictures folder>\n";
    return 2;
  }
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  platform::InstallJapaneseTranslations();
  platform::PictureAlbum album(argv[1]);
  // No session: the dialog shows as at the start of a run, before its result.
  communicator::ProgressLogic logic({}, false, true);
  communicator::ProgressDialog dialog(logic);
  dialog.show();
  album.Take(dialog, "communicator_progress.png");
  return album.Finish();
}
