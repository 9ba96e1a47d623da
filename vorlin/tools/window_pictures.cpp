// Build step: pictures of the programming tool's windows for the help page and
// the manual, taken of the real windows on a copy of the staged installation
// with the shipped initial values.
//
//   vorlin_window_pictures <pictures folder>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "platform/qt/window_pictures.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/tool_application.h"
#include "vorlin/screens/msg_edit_form.h"
#include "vorlin/screens/navigator_windows.h"
#include "vorlin/screens/select_file_form.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/template_form.h"
#include "vorlin/screens/testing/staged_suite.h"
#include "vorlin/screens/tmp_list_form.h"

namespace {

using vorlin::MainForm;
using vorlin::QtNavigator;

template <typename Window>
Window* Current(QtNavigator& navigator) {
  return &platform::ShownAs<Window>(navigator.current(), "a window of the programming tool");
}

// The home card's row that shows caption.
void OpenHomeCardRow(vorlin::StartForm& home, const QString& caption) {
  QListWidget* list = home.listItem();
  const QList<QListWidgetItem*> rows = list->findItems(caption, Qt::MatchExactly);
  if (rows.isEmpty())
    throw std::runtime_error("the home card lists no " + caption.toStdString());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows[0]).center());
}

void TakePictures(platform::PictureAlbum& album) {
  vorlin::testing::StagedSuite suite;
  tool::QtUiServices desktop;
  suite.ui.ShowMessagesThrough(&desktop);
  QtNavigator navigator(*suite.session, *suite.flows);
  vorlin::RegisterVorlinWindows(navigator);
  navigator.Start();

  // The data-source selection with every item ticked.
  auto* select = Current<vorlin::SelectFileForm>(navigator);
  select->allItemButton()->click();
  album.Take(*select, "vorlin_select.png");
  QTest::mouseClick(select->sourceLabel(3), Qt::LeftButton, {},
                    QPoint(5, 5));  // the initial values

  auto* home = Current<vorlin::StartForm>(navigator);
  album.Take(*home, "vorlin_home.png");
  album.TakeNextModal("vorlin_send_question.png");
  home->toRegisterButton()->click();

  // The PLU list, its print dialog and the new-code entry.
  OpenHomeCardRow(*home, QStringLiteral("ＰＬＵの設定"));
  auto* list = Current<vorlin::TmpListForm>(navigator);
  album.Take(*list, "vorlin_list.png");
  list->grid()->setFocus();
  album.TakeNextModal("vorlin_new_code.png");
  list->createEntry()->trigger();

  // A PLU in the record editor, and the character pad for its name.
  QTableWidget* grid = list->grid();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(1, 0)).center());
  auto* editor = Current<vorlin::Template>(navigator);
  album.Take(*editor, "vorlin_item.png");
  for (int field = 0; field < 16; ++field) {
    QWidget* input = editor->inputOf(field);
    if (input && editor->labelOf(field) &&
        editor->labelOf(field)->text().contains(QStringLiteral("名称"))) {
      input->setFocus();
      break;
    }
  }
  platform::SettleWindows();
  Q_EMIT editor->editMenu()->aboutToShow();
  album.TakeNextModal("vorlin_pad.png");
  editor->characterEntry()->trigger();
  editor->backButton()->click();
  list = Current<vorlin::TmpListForm>(navigator);
  list->backButton()->click();

  // The receipt's header lines.
  home = Current<vorlin::StartForm>(navigator);
  OpenHomeCardRow(*home, QStringLiteral("レシートヘッダーの設定"));
  auto* message = Current<vorlin::MsgEditForm>(navigator);
  album.Take(*message, "vorlin_message.png");
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunPictureStep<tool::ToolApplication>(argc, argv, "vorlin_window_pictures",
                                                         TakePictures);
}
