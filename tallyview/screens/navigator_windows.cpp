#include "tallyview/screens/navigator_windows.h"

#include <QApplication>
#include <memory>

#include "tallyview/screens/sales_form.h"
#include "tallyview/screens/sel_data_dir_form.h"

namespace tallyview {

void RegisterSalesWindows(QtNavigator& navigator) {
  navigator.Register(SalesWindow::kSalesForm,
                     [](QtNavigator& n) { return std::make_unique<SalesForm>(n); });
  navigator.SetOptionDialog([](QtNavigator& n) {
    SelDataDirForm dialog(n.session(), n.folderPicker(), QApplication::activeWindow());
    dialog.exec();
  });
}

}  // namespace tallyview
