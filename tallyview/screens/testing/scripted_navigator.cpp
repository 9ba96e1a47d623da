/*
 * Records each print-window request as a ShownPrintWindow, copying the viewer's rows and heading
 * as they stand at the call.
 */
#include "tallyview/screens/testing/scripted_navigator.h"

#include "tallyview/core/testing/report_grids.h"

namespace tallyview::testing {

void ScriptedNavigator::ShowPrintWindow(const ViewerPrint* viewer) {
  ShownPrintWindow shown;
  shown.dailyReportMode = session().state.dailyReportMode;
  // A null viewer stands for the daily report: only the mode is kept, and showMode stays nullopt.
  if (viewer) {
    shown.showMode = viewer->showMode;
    if (viewer->grid)
      shown.rows = GridRows(*viewer->grid);
    shown.heading = viewer->heading;
    shown.fileName = viewer->fileName;
  }
  printWindows_.push_back(std::move(shown));
}

}  // namespace tallyview::testing
