// The record list as a window on the staged installation, through the Qt
// navigator: paging with its buttons and the jump box, Copy and Paste from its
// Edit menu, Create into the record editor, and printing to PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/files.h"
#include "platform/testing/qt_printers.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/pdf_printout.h"
#include "vorlin/screens/input_form.h"
#include "vorlin/screens/printing/select_print_rec_form.h"
#include "vorlin/screens/template_form.h"
#include "vorlin/screens/testing/message_box_press.h"
#include "vorlin/screens/testing/plu_records.h"
#include "vorlin/screens/testing/screen_test.h"
#include "vorlin/screens/tmp_list_form.h"

namespace vorlin {
namespace {

using tool::Answer;

// Runs action on the modal window that opens next, of type Dialog.
template <typename Dialog, typename Action>
void OnNextModal(Action action) {
  QTimer::singleShot(0, [action] {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    action(*dialog);
  });
}

// A key as the keyboard gives it: to the open menu, else to the control
// that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_TRUE(tool::testing::TypeKey(key, modifiers)) << "no control has the focus";
}

class TmpListFormTest : public testing::WindowTest {
 protected:
  TmpListFormTest() { suite.OpenInitialValues({"PLU"}); }

  // The home card hands over to "PLU List" on PLU records of these codes.
  TmpListForm& Open(const std::vector<int>& codes) {
    testing::PluSet(codes).WriteHex(suite.path() / "DATA");
    suite.PrepareScreen("PLU List", "PLU List");
    navigator.state().currentItemName = "StartForm";
    navigator.HandOver(MainWindow::kRecordList);
    auto* list = dynamic_cast<TmpListForm*>(navigator.current());
    EXPECT_NE(list, nullptr);
    list->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(list));
    return *list;
  }

  static void TypeInto(QWidget* box, const char* keys) { QTest::keyClicks(box, keys); }

  std::string PluData() const {
    return platform::ReadWholeFile(suite.path() / "DATA/Plu.dat").value_or("");
  }
};

TEST_F(TmpListFormTest, PagesWithItsButtonsAndJumpsWithItsBox) {
  TmpListForm& list = Open(testing::CodeRange(1, 101));
  EXPECT_EQ(list.client()->size(), QSize(800, 520));
  EXPECT_EQ(list.title()->text(), QStringLiteral("ＰＬＵ一覧"));
  EXPECT_EQ(list.grid()->rowCount(), 100);
  EXPECT_EQ(list.grid()->columnCount(), 6);
  EXPECT_EQ(list.grid()->horizontalHeaderItem(1)->text(), QStringLiteral("商品名称"));
  EXPECT_EQ(list.rangeLabel()->text(), QStringLiteral("  表示範囲： 1 - 100"));
  EXPECT_FALSE(list.previousPageButton()->isEnabled());
  EXPECT_TRUE(list.nextPageButton()->isEnabled());
  EXPECT_TRUE(list.printButton()->isVisible());
  EXPECT_FALSE(list.applyButton()->isEnabled());

  QTest::mouseClick(list.nextPageButton(), Qt::LeftButton);
  EXPECT_EQ(list.grid()->rowCount(), 1);
  EXPECT_EQ(list.grid()->item(0, 0)->text(), QStringLiteral("101"));
  EXPECT_EQ(list.rangeLabel()->text(), QStringLiteral("  表示範囲： 101 - 101"));
  EXPECT_TRUE(list.previousPageButton()->isEnabled());
  EXPECT_FALSE(list.nextPageButton()->isEnabled());

  // The jump box takes digits only and jumps on Enter.
  list.codeBox()->setFocus();
  TypeInto(list.codeBox(), "0x");
  EXPECT_EQ(list.codeBox()->text(), QStringLiteral("0"));
  EXPECT_EQ(suite.ui.beeps(), 1);
  QTest::keyClick(list.codeBox(), Qt::Key_Return);
  EXPECT_EQ(list.logic().listPage(), 0);
  EXPECT_EQ(list.grid()->currentRow(), 0);
  EXPECT_EQ(list.rangeLabel()->text(), QStringLiteral("  表示範囲： 1 - 100"));
  list.codeBox()->setText(QStringLiteral("5000"));
  QTest::keyClick(list.codeBox(), Qt::Key_Return);
  EXPECT_EQ(list.logic().listPage(), 1);
  EXPECT_EQ(list.grid()->currentRow(), 0);
  EXPECT_EQ(list.codeBox()->selectedText(), QStringLiteral("5000"));
}

// The text of the cell drawn at a point of the grid, whichever view draws it.
QString CellTextAt(QTableWidget& grid, QPoint point) {
  QWidget* shown = grid.childAt(point);
  auto* view = shown ? qobject_cast<QAbstractItemView*>(shown->parentWidget()) : nullptr;
  if (!view)
    return {};
  return view->indexAt(shown->mapFrom(&grid, point)).data().toString();
}

TEST_F(TmpListFormTest, TheKeyColumnStaysInPlaceWhenTheGridScrollsSideways) {
  TmpListForm& list = Open({12, 20, 30});
  QTableWidget& grid = *list.grid();
  grid.setColumnWidth(1, 900);  // wider than the grid
  Settle();
  const QPoint firstRowLeft(
      grid.frameWidth() + 4,
      grid.frameWidth() + grid.horizontalHeader()->height() + grid.rowHeight(0) / 2);
  EXPECT_EQ(CellTextAt(grid, firstRowLeft), QStringLiteral("12"));
  QScrollBar* across = grid.horizontalScrollBar();
  ASSERT_GT(across->maximum(), 0);
  across->setValue(across->maximum());
  Settle();
  EXPECT_EQ(CellTextAt(grid, firstRowLeft), QStringLiteral("12"));
  EXPECT_EQ(CellTextAt(grid, firstRowLeft + QPoint(0, grid.rowHeight(0))), QStringLiteral("20"));
  // The last column is in view beside it.
  const QRect last = grid.visualItemRect(grid.item(0, grid.columnCount() - 1));
  EXPECT_GE(last.left(), grid.columnWidth(0));
  EXPECT_LE(last.right(), grid.viewport()->width());
}

// Text fields align left; the other columns as the grid does by default:
// numbers right, the captions of choices left.
TEST_F(TmpListFormTest, NumbersAlignRightAndTextsAndChoiceCaptionsLeft) {
  TmpListForm& list = Open({12});
  QTableWidget& grid = *list.grid();
  auto alignment = [&](int column) {
    return Qt::Alignment(grid.item(0, column)->textAlignment()) & Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(grid.item(0, 4)->text(), QStringLiteral("プリセット"));
  EXPECT_EQ(alignment(0), Qt::AlignRight);  // code
  EXPECT_EQ(alignment(1), Qt::AlignLeft);   // name
  EXPECT_EQ(alignment(3), Qt::AlignRight);  // price
  EXPECT_EQ(alignment(4), Qt::AlignLeft);   // a choice's caption
  EXPECT_EQ(alignment(5), Qt::AlignLeft);
}

// Characters an input method commits are typed: full-width digits are refused.
TEST_F(TmpListFormTest, TheJumpBoxRefusesFullWidthDigitsFromAnInputMethod) {
  TmpListForm& list = Open({12});
  list.codeBox()->setFocus();
  for (const char16_t* commit : {u"１２", u"1２"}) {
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf16(commit));
    QCoreApplication::sendEvent(list.codeBox(), &ime);
  }
  EXPECT_EQ(list.codeBox()->text(), QString());
  EXPECT_EQ(suite.ui.beeps(), 2);
  QInputMethodEvent digits;
  digits.setCommitString(QStringLiteral("12"));
  QCoreApplication::sendEvent(list.codeBox(), &digits);
  EXPECT_EQ(list.codeBox()->text(), QStringLiteral("12"));
  EXPECT_EQ(suite.ui.beeps(), 2);
}

TEST_F(TmpListFormTest, CopyThenPasteFromTheEditMenu) {
  TmpListForm& list = Open({12, 20, 30});
  const std::string before = PluData();
  list.grid()->setFocus();
  list.grid()->setCurrentCell(0, 0);
  EXPECT_TRUE(list.copyEntry()->isEnabled());
  EXPECT_FALSE(list.pasteEntry()->isEnabled());
  list.copyEntry()->trigger();
  EXPECT_TRUE(list.pasteEntry()->isEnabled());
  QTest::keyClick(list.grid(), Qt::Key_Down);
  QTest::keyClick(list.grid(), Qt::Key_Down);
  EXPECT_EQ(list.grid()->currentRow(), 2);
  suite.ui.QueueAnswer(Answer::kYes);
  list.pasteEntry()->trigger();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].buttons, tool::MessageButtons::kYesNo);

  const std::string after = PluData();
  const std::size_t record = 2 * 43;
  EXPECT_EQ(after.substr(0, 2 * record), before.substr(0, 2 * record));
  EXPECT_EQ(after.substr(2 * record, 4), "0030");  // the target's code
  EXPECT_EQ(after.substr(2 * record + 4), before.substr(4, record - 4));
  EXPECT_EQ(list.grid()->item(2, 0)->text(), QStringLiteral("30"));
  EXPECT_EQ(list.grid()->item(2, 1)->text().trimmed(), QStringLiteral("PLU12"));
  EXPECT_EQ(list.grid()->currentRow(), 2);
}

// The paste question is a real box: it takes the focus from the grid, which
// must not end the copy, so that the copy can be pasted more than once.
TEST_F(TmpListFormTest, ACopyPastesAgainAfterThePasteQuestionTookTheFocus) {
  TmpListForm& list = Open({12, 20, 30});
  tool::QtUiServices boxes;
  suite.ui.ShowMessagesThrough(&boxes);
  list.grid()->setFocus();
  list.grid()->setCurrentCell(0, 0);
  list.copyEntry()->trigger();
  for (const int row : {1, 2}) {
    list.grid()->setCurrentCell(row, 0);
    ASSERT_TRUE(list.pasteEntry()->isEnabled()) << "row " << row;
    const auto captions = testing::PressOnNextMessageBox(QMessageBox::Yes);
    list.pasteEntry()->trigger();
    EXPECT_TRUE((*captions)[QMessageBox::Yes].startsWith(QStringLiteral("はい")));
    EXPECT_TRUE((*captions)[QMessageBox::No].startsWith(QStringLiteral("いいえ")));
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  }
  EXPECT_EQ(suite.ui.messages().size(), 2u);
  for (const int row : {1, 2}) {
    EXPECT_EQ(list.grid()->item(row, 1)->text().trimmed(), QStringLiteral("PLU12")) << row;
  }
  EXPECT_EQ(list.grid()->item(2, 0)->text(), QStringLiteral("30"));
}

// The Edit menu opened from the keyboard leaves the grid the active control:
// Copy and Paste are offered in it, and afterwards to the mouse as well.
TEST_F(TmpListFormTest, TheEditMenuOpenedByAltECopiesAndPastesTheGridsRows) {
  TmpListForm& list = Open({12, 20, 30});
  ASSERT_EQ(QApplication::focusWidget(), list.grid());
  ASSERT_EQ(list.grid()->currentRow(), 0);
  Press(Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), list.editMenu());
  EXPECT_TRUE(list.copyEntry()->isEnabled());
  Press(Qt::Key_C);  // コピー(&C)
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), list.grid());
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  ASSERT_EQ(list.grid()->currentRow(), 2);
  Press(Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), list.editMenu());
  EXPECT_TRUE(list.copyEntry()->isEnabled());
  EXPECT_TRUE(list.pasteEntry()->isEnabled());
  suite.ui.QueueAnswer(Answer::kYes);
  Press(Qt::Key_P);  // 貼り付け(&P)
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(list.grid()->item(2, 0)->text(), QStringLiteral("30"));
  EXPECT_EQ(list.grid()->item(2, 1)->text().trimmed(), QStringLiteral("PLU12"));

  // Opened and closed again from the keyboard, the menu then offers the copy
  // to the mouse.
  Press(Qt::Key_E, Qt::AltModifier);
  Press(Qt::Key_Escape);  // the menu closes
  if (QApplication::focusWidget() == list.menuBar())
    Press(Qt::Key_Escape);  // the menu bar lets go
  ASSERT_EQ(QApplication::focusWidget(), list.grid());
  Press(Qt::Key_Up);
  ASSERT_EQ(list.grid()->currentRow(), 1);
  QMenuBar& bar = *list.menuBar();
  QTest::mouseClick(&bar, Qt::LeftButton, {},
                    bar.actionGeometry(list.editMenu()->menuAction()).center());
  ASSERT_EQ(QApplication::activePopupWidget(), list.editMenu());
  EXPECT_TRUE(list.copyEntry()->isEnabled());
  ASSERT_TRUE(list.pasteEntry()->isEnabled());
  suite.ui.QueueAnswer(Answer::kYes);
  QTest::mouseClick(list.editMenu(), Qt::LeftButton, {},
                    list.editMenu()->actionGeometry(list.pasteEntry()).center());
  ASSERT_EQ(suite.ui.messages().size(), 2u);
  EXPECT_EQ(list.grid()->item(1, 0)->text(), QStringLiteral("20"));
  EXPECT_EQ(list.grid()->item(1, 1)->text().trimmed(), QStringLiteral("PLU12"));
}

// Tab and Shift+Tab go round the window's controls, the grid among them; the
// arrow keys move between the grid's cells, and Return presses a focused
// page button.
TEST_F(TmpListFormTest, TabGoesRoundTheControlsAndTheArrowsRoundTheCells) {
  TmpListForm& list = Open(testing::CodeRange(1, 101));
  ASSERT_EQ(QApplication::focusWidget(), list.grid());
  Press(Qt::Key_Down);
  Press(Qt::Key_Right);
  EXPECT_EQ(list.grid()->currentRow(), 1);
  EXPECT_EQ(list.grid()->currentColumn(), 1);

  // The disabled buttons ("Apply", the previous page on the first page) are passed by.
  const std::vector<QWidget*> round = {list.grid(),       list.printButton(),
                                       list.nextButton(), list.backButton(),
                                       list.codeBox(),    list.nextPageButton()};
  const auto name = [](const QWidget* control) {
    return control ? std::string(control->metaObject()->className()) + " " +
                         control->property("text").toString().toStdString()
                   : std::string("none");
  };
  for (std::size_t step = 1; step <= round.size(); ++step) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), round[step % round.size()])
        << "Tab " << step << ": " << name(QApplication::focusWidget());
  }
  for (std::size_t step = round.size(); step-- > 0;) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), round[step])
        << "Shift+Tab to " << step << ": " << name(QApplication::focusWidget());
  }
  EXPECT_EQ(list.grid()->currentRow(), 1);

  // Shift+Tab reaches the next-page button; Return turns the page, and the
  // previous-page button then takes its turn.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), list.nextPageButton());
  Press(Qt::Key_Return);
  EXPECT_EQ(list.logic().listPage(), 1);
  // On the last page the button is disabled and hands the focus on.
  EXPECT_EQ(QApplication::focusWidget(), list.grid());
  for (QWidget* control :
       {static_cast<QWidget*>(list.codeBox()), static_cast<QWidget*>(list.previousPageButton())}) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control) << name(QApplication::focusWidget());
  }
  Press(Qt::Key_Return);
  EXPECT_EQ(list.logic().listPage(), 0);
}

// The current row shows whatever has the focus: Tab on to ">>" leaves it
// marked, and Return there opens the record it marks.
TEST_F(TmpListFormTest, TheCurrentRowStaysMarkedWhenTheFocusMovesOn) {
  tool::PressFocusedButtonsOnReturn();
  TmpListForm& list = Open(testing::CodeRange(201, 210));
  ASSERT_EQ(QApplication::focusWidget(), list.grid());
  for (int down = 0; down < 3 && list.grid()->currentRow() != 1; ++down)
    Press(Qt::Key_Down);
  ASSERT_EQ(list.grid()->currentRow(), 1);
  for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != list.nextButton(); ++tabs)
    Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), list.nextButton());

  QTableWidget& grid = *list.grid();
  const QImage shown = grid.viewport()->grab().toImage();
  const auto background = [&](int row) {
    const QRect cell = grid.visualItemRect(grid.item(row, 1));
    return shown.pixelColor(cell.left() + 2, cell.top() + 2);
  };
  EXPECT_NE(background(1), background(3)) << "the current row is not marked";
  EXPECT_EQ(background(2), background(3));

  Press(Qt::Key_Return);
  Settle();
  EXPECT_TRUE(dynamic_cast<Template*>(navigator.current()));
  EXPECT_EQ(suite.session->records.currentRecord, 2);
}

TEST_F(TmpListFormTest, CreateOpensTheEditorOnTheNewRecord) {
  TmpListForm& list = Open({10, 20});
  list.grid()->setFocus();
  list.grid()->setCurrentCell(1, 0);
  OnNextModal<InputForm>([](InputForm& entry) {
    QTest::keyClicks(entry.text1(), "15");
    QTest::mouseClick(entry.command1(), Qt::LeftButton);
  });
  // "... [15] を新規登録します。", a real box.
  tool::QtUiServices boxes;
  suite.ui.ShowMessagesThrough(&boxes);
  const auto captions = testing::PressOnNextMessageBox(QMessageBox::Ok);
  list.createEntry()->trigger();
  Settle();
  EXPECT_EQ((*captions)[QMessageBox::Ok], QStringLiteral("OK"));
  EXPECT_TRUE((*captions)[QMessageBox::Cancel].startsWith(QStringLiteral("キャンセル")));
  auto* editor = dynamic_cast<Template*>(navigator.current());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(suite.session->screens.currentScreen, "PLU Item");
  EXPECT_FALSE(navigator.state().createMode);
  // The new record stands between 10 and 20, a copy of record 2 under code 15.
  const std::string data = PluData();
  ASSERT_EQ(data.size(), 3u * 2 * 43);
  EXPECT_EQ(data.substr(2 * 43, 4), "0015");
  EXPECT_EQ(data.substr(2 * 43 + 4, 2 * 43 - 4), data.substr(2 * 2 * 43 + 4, 2 * 43 - 4));
  EXPECT_EQ(suite.session->records.currentRecord, 2);
}

TEST_F(TmpListFormTest, PrintsAllRecordsAndARangeToPdf) {
  const tool::testing::PdfPrintout printout;
  TmpListForm& list = Open(testing::CodeRange(1, 120));

  OnNextModal<SelectPrintRecForm>(
      [](SelectPrintRecForm& dialog) { QTest::mouseClick(dialog.command1(), Qt::LeftButton); });
  QTest::mouseClick(list.printButton(), Qt::LeftButton);
  std::vector<std::string> pages = printout.Pages();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("ＰＬＵ一覧"), std::string::npos);
  EXPECT_NE(pages[0].find("商品名称"), std::string::npos);
  EXPECT_NE(pages[0].find("PLU1 "), std::string::npos);
  // Every page names the list.
  EXPECT_NE(pages[2].find("ＰＬＵ一覧"), std::string::npos);
  EXPECT_NE(pages[2].find("PLU120"), std::string::npos);

  // A range whose highest code lies below its lowest: the message, and the
  // dialog stays open until it is cancelled.
  OnNextModal<SelectPrintRecForm>([this](SelectPrintRecForm& dialog) {
    QTest::mouseClick(dialog.optRange(), Qt::LeftButton, {},
                      QPoint(6, dialog.optRange()->height() / 2));
    dialog.textMin()->setText(QStringLiteral("50"));
    dialog.textMax()->setText(QStringLiteral("40"));
    QTest::mouseClick(dialog.command1(), Qt::LeftButton);
    EXPECT_EQ(suite.ui.messages().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    dialog.textMin()->setText(QStringLiteral("40"));
    dialog.textMax()->setText(QStringLiteral("50"));
    QTest::mouseClick(dialog.command1(), Qt::LeftButton);
  });
  QTest::mouseClick(list.printButton(), Qt::LeftButton);
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text,
            suite.session->catalogue().GetMesText("Print Message", "ErrMsg01"));
  pages = printout.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("PLU40"), std::string::npos);
  EXPECT_NE(pages[0].find("PLU50"), std::string::npos);
  EXPECT_EQ(pages[0].find("PLU39"), std::string::npos);
  EXPECT_EQ(pages[0].find("PLU51"), std::string::npos);
  // Printing leaves the list as it was.
  EXPECT_EQ(list.grid()->rowCount(), 100);
  EXPECT_EQ(navigator.current(), &list);
}

}  // namespace
}  // namespace vorlin
