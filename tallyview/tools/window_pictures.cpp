// Build step: pictures of the sales tool's windows for the help page and the
// manual, taken of the real windows on a copy of the staged installation:
// the register model's day of sales read from an SD card, archived, and shown.
//
//   tallyview_window_pictures <pictures folder>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "data/testing/sales_day_sets.h"
#include "platform/qt/window_pictures.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/screens/filter_dialogs.h"
#include "tallyview/screens/navigator_windows.h"
#include "tallyview/screens/reading_chooser.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/sales_form.h"
#include "tallyview/screens/testing/staged_suite.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/tool_application.h"

namespace {

using tallyview::QtNavigator;

template <typename Window>
Window* Current(QtNavigator& navigator) {
  return &platform::ShownAs<Window>(navigator.current(), "a window of the sales tool");
}

void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

void TakePictures(platform::PictureAlbum& album) {
  // The register's SD card with the model's day of sales.
  const testing_support::TempDir drives;
  register_data::WriteCardSets(register_data::SalesDataSets(register_data::InitialSalesDay()),
                               drives.MakeFolder("card"));
  const testing_support::ScopedEnv card("QRM910_DRIVES", (drives / "card").string());

  tallyview::testing::StagedSuite suite;
  tool::QtUiServices desktop;
  suite.ui.ShowMessagesThrough(&desktop);
  // The export folder as a fresh installation in a shop owner's home has it.
  suite.session->state.csvOutDir = tool::FixedText("/home/shop/.local/share/qrm910/UserData");
  QtNavigator navigator(*suite.session, *suite.acquisition, suite.folders);
  tallyview::RegisterSalesWindows(navigator);
  navigator.Start();

  auto* first = Current<tallyview::SalesForm>(navigator);
  album.Take(*first, "tallyview_start.png");
  album.TakeNextModal("tallyview_option.png");
  first->optionButton()->click();

  // The reading from the card, archived: the report menu.
  album.TakeNextModal("tallyview_card_read.png");
  Click(first->sourceLabel(1));
  auto* menu = Current<tallyview::ReportMenu>(navigator);
  album.Take(*menu, "tallyview_menu.png");

  // The PLU report of the day (X1): the list, both charts and the filters.
  menu->viewButton(tallyview::ReportKind::kPlu, 1)->click();
  auto* viewer = Current<tallyview::Viewer>(navigator);
  viewer->showNormal();
  viewer->resize(1000, 640);
  platform::SettleWindows();
  album.Take(*viewer, "tallyview_view.png");
  album.TakeNextModal("tallyview_range.png");
  viewer->rangeButton()->click();
  album.TakeNextModal("tallyview_dept.png");
  viewer->deptButton()->click();
  viewer->graph1Button()->click();
  album.Take(*viewer, "tallyview_graph1.png");
  viewer->graph2Button()->click();
  album.Take(*viewer, "tallyview_graph2.png");
  viewer->backButton()->click();
  menu = Current<tallyview::ReportMenu>(navigator);
  menu->backButton()->click();

  // A stored reading chosen from the PC.
  first = Current<tallyview::SalesForm>(navigator);
  Click(first->sourceLabel(2));
  auto* chooser = Current<tallyview::ReadingChooser>(navigator);
  for (int level = 0; level < 4; ++level) {
    if (chooser->list(level)->count() > 0)
      chooser->list(level)->setCurrentRow(0);
  }
  album.Take(*chooser, "tallyview_chooser.png");
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunPictureStep<tool::ToolApplication>(argc, argv, "tallyview_window_pictures",
                                                         TakePictures);
}
