// Build step: pictures of the logo maker's windows for the help page and the
// manual, taken of the real windows on a copy of the staged installation: a
// store-name logo made from a material and texts, saved, listed and chosen
// for sending, and a logo too dark to print as the save's preview thins it.
//
//   crestpad_window_pictures <pictures folder>

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "crestpad/core/testing/staged_crestpad.h"
#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/navigator_windows.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/send_form.h"
#include "crestpad/screens/zoom_form.h"
#include "platform/qt/window_pictures.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/tool_application.h"

namespace {

using crestpad::CrestpadMainForm;
using crestpad::QtNavigator;

template <typename Window>
Window* Current(QtNavigator& navigator) {
  return &platform::ShownAs<Window>(navigator.current(), "a window of the logo maker");
}

void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

void ClickRow(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> rows = list.findItems(text, Qt::MatchExactly);
  if (rows.isEmpty())
    throw std::runtime_error("no entry " + text.toStdString() + " in a list");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(rows[0]).center());
}

// A text item typed in as an input method commits it, moved by Shift and the
// arrow keys to (left, top) from its place at opening.
void PlaceText(CrestpadMainForm& editor, int item, const QString& text, int right, int down) {
  Click(editor.textLabel(item));
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(editor.input(item), &commit);
  for (int step = 0; step < std::abs(right); ++step)
    QTest::keyClick(editor.input(item), right > 0 ? Qt::Key_Right : Qt::Key_Left,
                    Qt::ShiftModifier);
  for (int step = 0; step < std::abs(down); ++step)
    QTest::keyClick(editor.input(item), down > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier);
}

CrestpadMainForm* OpenEditor(QtNavigator& navigator) {
  Click(Current<crestpad::OpenForm>(navigator)->choiceLabel(0));
  return Current<CrestpadMainForm>(navigator);
}

void TakePictures(platform::PictureAlbum& album) {
  crestpad::testing::StagedCrestpad staged;
  tool::QtUiServices desktop;
  staged.ui.ShowMessagesThrough(&desktop);
  QtNavigator navigator(*staged.session, *staged.sender);
  crestpad::RegisterCrestpadWindows(navigator);
  navigator.Start();
  album.Take(*Current<crestpad::OpenForm>(navigator), "crestpad_start.png");

  // A store-name logo: a frame from the materials and the shop's name.
  CrestpadMainForm* editor = OpenEditor(navigator);
  ClickRow(*editor->materialList(), QStringLiteral("Frame_Logo.bmp"));
  PlaceText(*editor, 0, QStringLiteral("みどり商店"), 64, -24);
  PlaceText(*editor, 1, QStringLiteral("中野区中央1-2-3"), 58, -2);
  PlaceText(*editor, 2, QStringLiteral("TEL 03-5555-0123"), 76, 4);
  editor->densityButton()->click();
  album.Take(*editor, "crestpad_editor.png");
  editor->zoom2Button()->click();
  platform::SettleWindows();
  if (editor->zoomView()) {
    album.Take(*editor->zoomView(), "crestpad_zoom.png");
    editor->zoomView()->HandleClose(true);
  }
  editor->saveButton()->click();  // within the limits: saved at once

  // A logo too dark to print: the save shows the thinned picture.
  editor = OpenEditor(navigator);
  PlaceText(*editor, 0, QStringLiteral("■■■■■■■■■"), 0, -36);
  PlaceText(*editor, 1, QStringLiteral("■■■■■■■■■■■■"), 0, -16);
  PlaceText(*editor, 2, QStringLiteral("■■■■■■■■■■■■■■■■■■"), 0, 0);
  PlaceText(*editor, 3, QStringLiteral("■■■■■■■■■■■■■■■■■■"), 0, 0);
  editor->densityButton()->click();
  album.Take(*editor, "crestpad_dense.png");
  album.TakeNextModal("crestpad_preview.png");  // closed as キャンセル: nothing saved
  editor->saveButton()->click();

  // The saved logos of the editor's 編集/削除.
  album.OnNextModal([&album](QWidget& window) {
    if (auto* list = window.findChild<QListWidget*>(); list && list->count() > 0) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(0)).center());
    }
    album.Take(window, "crestpad_saved.png");
    window.close();
  });
  editor->editSelectButton()->click();
  editor->backButton()->click();

  // The saved logo chosen for sending.
  Click(Current<crestpad::OpenForm>(navigator)->choiceLabel(2));
  auto* send = Current<crestpad::SendForm>(navigator);
  if (send->logoList()->count() > 0)
    QTest::mouseClick(send->logoList()->viewport(), Qt::LeftButton, {},
                      send->logoList()->visualItemRect(send->logoList()->item(0)).center());
  album.Take(*send, "crestpad_send.png");
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunPictureStep<tool::ToolApplication>(argc, argv, "crestpad_window_pictures",
                                                         TakePictures);
}
