/*
 * Registers a factory for each of the five main window kinds, plus the character pad hook. Windows
 * are built only when the navigator asks for one.
 */
#include "vorlin/screens/navigator_windows.h"

#include <QApplication>
#include <memory>

#include "tool_common/qt/qt_printer.h"
#include "vorlin/screens/msg_edit_form.h"
#include "vorlin/screens/pad/code_in_form.h"
#include "vorlin/screens/select_file_form.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/template_form.h"
#include "vorlin/screens/tmp_list_form.h"

namespace vorlin {

void RegisterVorlinWindows(QtNavigator& navigator) {
  navigator.Register(MainWindow::kSelectFile,
                     [](QtNavigator& n) { return std::make_unique<SelectFileForm>(n); });
  navigator.Register(MainWindow::kHomeCard,
                     [](QtNavigator& n) { return std::make_unique<StartForm>(n); });
  navigator.Register(MainWindow::kRecordEditor,
                     [](QtNavigator& n) { return std::make_unique<Template>(n); });
  // The printer object: its choice of printer lasts for the program's run.
  auto printer = std::make_shared<tool::QtPrinter>();
  // Every record list built gets the same printer, kept alive by the factory's copy of the shared
  // pointer.
  navigator.Register(MainWindow::kRecordList, [printer](QtNavigator& n) {
    return std::make_unique<TmpListForm>(n, *printer);
  });
  navigator.Register(MainWindow::kMessageEditor,
                     [](QtNavigator& n) { return std::make_unique<MsgEditForm>(n); });
  // The pad opens over whichever window is active and is given the session.
  navigator.SetCharacterPad([](QtNavigator& n, const std::string& padCodeText, int maxLength) {
    return OpenCharacterPad(n.session(), QApplication::activeWindow(), padCodeText, maxLength);
  });
}

}  // namespace vorlin
