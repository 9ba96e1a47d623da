// The programming tool.
#include <QApplication>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "vorlin/records/launch.h"
#include "vorlin/records/qt/qt_ui_services.h"
#include "vorlin/records/vorlin_session.h"

int main(int argc, char** argv) {
  // The launch check sees the arguments as given; Qt is handed none of them.
  const std::vector<std::string> arguments = tool::ArgumentsOf(argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  tool::QtUiServices ui;

  const auto session = vorlin::VorlinSession::Start(arguments, ui, platform::AppDir());
  if (!session)
    return 0;
  // The data-source selection window is not built yet: the run takes the end
  // road at once, as when that window is closed.
  session->CleanUpOnUnload();
  return 0;
}
