// Build step: pictures of the journal tool's windows for the help page and
// the manual, taken of the real windows on a copy of the staged installation:
// the register model's journal read from an SD card and viewed.
//
//   rollkeep_window_pictures <pictures folder>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "data/testing/journal_data.h"
#include "platform/qt/window_pictures.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/testing/staged_rollkeep.h"
#include "rollkeep/screens/navigator_qt.h"
#include "rollkeep/screens/open_form.h"
#include "rollkeep/screens/rollkeep_form.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/tool_application.h"

namespace {

using rollkeep::QtNavigator;

template <typename Window>
Window* Current(QtNavigator& navigator) {
  return &platform::ShownAs<Window>(navigator.current(), "a window of the journal tool");
}

void TakePictures(platform::PictureAlbum& album) {
  // The register's SD card with the model's journal.
  const testing_support::TempDir drives;
  const std::filesystem::path journal = drives.MakeFolder("card/TALVO/QRM910/JOURNAL");
  register_data::ModelJournalSet().WriteCard(journal, register_data::kJournalBase);
  const testing_support::ScopedEnv card("QRM910_DRIVES", (drives / "card").string());

  rollkeep::testing::StagedRollkeep suite;
  tool::QtUiServices desktop;
  suite.ui.ShowMessagesThrough(&desktop);
  QtNavigator navigator(*suite.session);
  navigator.Start();

  auto* first = Current<rollkeep::OpenForm>(navigator);
  album.Take(*first, "rollkeep_start.png");
  album.TakeNextModal("");  // the card's "read" message
  QTest::mouseClick(first->sourceLabel(1), Qt::LeftButton, {}, QPoint(5, 5));

  // The days of the journal, from the end of March to the start of April.
  auto* viewer = Current<rollkeep::RollkeepForm>(navigator);
  viewer->dateBox(0)->setText(QStringLiteral("2024/03/30"));
  viewer->dateBox(1)->setText(QStringLiteral("2024/04/02"));
  viewer->viewButton()->click();
  album.Take(*viewer, "rollkeep_view.png");
  album.TakeNextModal("rollkeep_calendar.png");
  viewer->calendarButton(0)->click();
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunPictureStep<tool::ToolApplication>(argc, argv, "rollkeep_window_pictures",
                                                         TakePictures);
}
