#include "vorlin/screens/navigator_windows.h"

#include "vorlin/screens/select_file_form.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/template_form.h"

namespace vorlin {

void RegisterVorlinWindows(QtNavigator& navigator) {
  navigator.Register(MainWindow::kSelectFile,
                     [](QtNavigator& n) { return std::make_unique<SelectFileForm>(n); });
  navigator.Register(MainWindow::kHomeCard,
                     [](QtNavigator& n) { return std::make_unique<StartForm>(n); });
  navigator.Register(MainWindow::kRecordEditor,
                     [](QtNavigator& n) { return std::make_unique<Template>(n); });
}

}  // namespace vorlin
