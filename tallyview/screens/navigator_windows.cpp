/*
 * Binds each SalesWindow kind to a factory that makes its window class, so that
 * QtNavigator::Create can build all four main windows. It has to run before Start; otherwise
 * Create finds no factory for kSalesForm.
 */
#include "tallyview/screens/navigator_windows.h"

#include <memory>

#include "tallyview/screens/reading_chooser.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/sales_form.h"
#include "tallyview/screens/viewer.h"

namespace tallyview {

void RegisterSalesWindows(QtNavigator& navigator) {
  navigator.Register(SalesWindow::kSalesForm,
                     [](QtNavigator& n) { return std::make_unique<SalesForm>(n); });
  navigator.Register(SalesWindow::kReportMenu,
                     [](QtNavigator& n) { return std::make_unique<ReportMenu>(n); });
  navigator.Register(SalesWindow::kReadingChooser,
                     [](QtNavigator& n) { return std::make_unique<ReadingChooser>(n); });
  navigator.Register(SalesWindow::kViewer,
                     [](QtNavigator& n) { return std::make_unique<Viewer>(n); });
}

}  // namespace tallyview
