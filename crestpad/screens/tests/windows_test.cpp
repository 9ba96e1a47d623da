// The logo maker's windows on the staged installation: their texts shown
// whole, the start screen's pointer colours and choices, the send window's
// list and preview, the saved-logo list's buttons, the editor's typing,
// dragging and zoom views, the preview of the save, and the hand-overs of
// the Qt navigator.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/load_select.h"
#include "crestpad/screens/logo_canvas.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/preview.h"
#include "crestpad/screens/send_form.h"
#include "crestpad/screens/testing/screen_test.h"
#include "crestpad/screens/zoom_form.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "rasterly/tests/test_pictures.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/picture_button.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/help_urls.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/fake_communicator.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using testing::ClickItem;

// The colour a label draws its text in. The start screen's hover and focus change this palette
// role, which is how the tests tell grey from red.
QColor TextColour(const QWidget& widget) {
  return widget.palette().color(QPalette::WindowText);
}

// Fixture over WindowTest, whose navigator shows real windows. Current casts the shown window to a
// form type and gives null when another form is shown, so asserting on it also checks which screen
// is up.
class WindowsTest : public testing::WindowTest {
 protected:
  template <typename Form>
  Form* Current() {
    return dynamic_cast<Form*>(navigator.current());
  }
  void ExpectWholeTexts(QWidget& window) {
    // ClippedTexts lists every text that is not shown whole; a failure is labelled with the
    // window's title.
    EXPECT_EQ(tool::testing::ClippedTexts(window), std::vector<std::string>{})
        << window.windowTitle().toStdString();
  }
  // The editor from the start screen's create choice, shown and active.
  CrestpadMainForm* OpenEditor(int choice = 0) {
    // Starts the navigator afresh so that the start screen is current, then clicks the choice's
    // label as a user would.
    navigator.Start();
    QTest::mouseClick(Current<OpenForm>()->choiceLabel(choice), Qt::LeftButton);
    auto* editor = Current<CrestpadMainForm>();
    // Null when the choice led to another form, such as a send choice. Only an editor is
    // activated, since the focus and key tests need it active.
    if (editor) {
      editor->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    }
    return editor;
  }
  // Text committed into a box as the input method commits it.
  static void Commit(QWidget& box, const QString& text) {
    // An input method event does not go through key events, so it reaches the box's filter on
    // committed text, where characters outside code page 932 are refused.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&box, &event);
  }
};

TEST_F(WindowsTest, EveryWindowShowsItsTextsWhole) {
  navigator.Start();
  ASSERT_NE(Current<OpenForm>(), nullptr);
  ExpectWholeTexts(*navigator.current());
  // The send window and the saved-logo list are built directly for both logo types, since their
  // texts differ by type.
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    staged.session->SetLogoType(type);
    SendForm send(navigator);
    ExpectWholeTexts(send);
    LoadSelect list(*staged.session);
    ExpectWholeTexts(list);
  }
  Preview preview(staged.session->logoStoreDir() / "LogoSample.bmp");
  ExpectWholeTexts(preview);
  for (const int choice : {0, 1}) {
    CrestpadMainForm* editor = OpenEditor(choice);
    ASSERT_NE(editor, nullptr);
    ExpectWholeTexts(*editor);
    for (const ZoomKind kind : {ZoomKind::kTwice, ZoomKind::kOneAndHalf}) {
      // Each zoom view is opened and then left with ZoomLeft before the next one, so the editor is
      // shown again when the back button is clicked.
      editor->OpenZoom(kind);
      ExpectWholeTexts(*editor->zoomView());
      editor->ZoomLeft(std::nullopt);
    }
    // Back and Settle let the navigator return to the start screen before the next OpenEditor
    // starts it again.
    editor->backButton()->click();
    Settle();
  }
}

TEST_F(WindowsTest, TheCreateChoicesOpenTheEditorOfTheirLogoType) {
  CrestpadMainForm* editor = OpenEditor(1);
  ASSERT_NE(editor, nullptr);
  // Choice 1 gives the receipt editor, with its sixth input visible and a canvas of 292 by 184.
  // The store-name editor below hides the fifth input and the sixth label, and its canvas is 292
  // by 134.
  EXPECT_EQ(editor->title()->text(), QStringLiteral("ロゴデータ作成　領収証"));
  EXPECT_TRUE(editor->input(5)->isVisible());
  EXPECT_EQ(editor->canvas()->size(), QSize(292, 184));
  QTest::mouseClick(editor->backButton(), Qt::LeftButton);
  ASSERT_NE(Current<OpenForm>(), nullptr);
  Settle();

  editor = OpenEditor(0);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->title()->text(), QStringLiteral("ロゴデータ作成　店名"));
  EXPECT_TRUE(editor->input(3)->isVisible());
  EXPECT_FALSE(editor->input(4)->isVisible());
  EXPECT_FALSE(editor->textLabel(5)->isVisible());
  EXPECT_EQ(editor->canvas()->size(), QSize(292, 134));
  // Its close box too returns to a start screen, saving nothing.
  EXPECT_FALSE(editor->HandleClose(true));
  EXPECT_NE(Current<OpenForm>(), nullptr);
  EXPECT_FALSE(navigator.ended());
  EXPECT_FALSE(staged.app.Exists("DATA/crestpad/num.dat"));
}

TEST_F(WindowsTest, TypingRefusesWhatCodePage932CannotHoldAndAShiftArrowNudgesOnce) {
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QTest::mouseClick(editor->textLabel(0), Qt::LeftButton);
  ASSERT_TRUE(editor->input(0)->hasFocus());
  EXPECT_EQ(editor->logic().selectedItem(), 0);
  // The first commit is kept. In the second, the emoji is dropped and な is kept, with a single
  // beep, so the box reads みるとな.
  Commit(*editor->input(0), QStringLiteral("みると"));
  Commit(*editor->input(0), QStringLiteral("\U0001F600な"));
  EXPECT_EQ(editor->input(0)->text(), QStringLiteral("みるとな"));
  EXPECT_EQ(editor->logic().textItem(0).text, tool::FixedText("みるとな"));
  EXPECT_EQ(staged.ui.beeps(), 1);

  // Shift+Right nudges item 0 one pixel, from its start at left 0, top 40 to 1, 40; Shift+Down
  // below then takes it to 1, 41.
  QTest::keyClick(editor->input(0), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(editor->logic().view().texts[0], (ItemPlace{1, 40}));
  // In a box that does not take the arrow, the key still counts once.
  editor->verticalBox(0)->setFocus();
  QTest::keyClick(editor->verticalBox(0), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(editor->logic().view().texts[0], (ItemPlace{1, 41}));
}

// The style pictures B, I and U are controls: Tab reaches them in the order
// shown, after the size box, which follows the row of the text item
// selected (here the last one, typed in); the one with the focus shows lit;
// space and Return press it for that item.
TEST_F(WindowsTest, TabReachesTheStylePicturesAndSpaceOrReturnPressesThem) {
  // Makes Return press the focused button, which the Return step below relies on.
  tool::PressFocusedButtonsOnReturn();
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QWidget* bold = editor->boldToggle();
  QWidget* italic = editor->italicToggle();
  QWidget* underline = editor->underlineToggle();
  // The last text item is used: after its row, Tab goes to its vertical box, then the font box,
  // the size box and bold.
  const int last = editor->logic().textItemCount() - 1;
  QTest::mouseClick(editor->textLabel(last), Qt::LeftButton);
  QTest::keyClicks(editor->input(last), QStringLiteral("ABC"));
  // Bold's image before it has the focus, compared below to show that it is drawn lit.
  const QImage unlit = bold->grab().toImage();
  for (QWidget* next : std::initializer_list<QWidget*>{editor->verticalBox(last), editor->fontBox(),
                                                       editor->sizeBox(), bold}) {
    tool::testing::TypeKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
  EXPECT_NE(bold->grab().toImage(), unlit) << "lit while it has the focus";
  EXPECT_EQ(editor->logic().selectedItem(), last);
  const auto style = [&] { return editor->logic().textItem(last).style; };
  tool::testing::TypeKey(Qt::Key_Space);
  EXPECT_TRUE(style().bold);
  EXPECT_TRUE(bold->hasFocus());
  tool::testing::TypeKey(Qt::Key_Tab);
  ASSERT_TRUE(italic->hasFocus());
  tool::testing::TypeKey(Qt::Key_Return);
  EXPECT_TRUE(style().italic);
  tool::testing::TypeKey(Qt::Key_Tab);
  ASSERT_TRUE(underline->hasFocus());
  tool::testing::TypeKey(Qt::Key_Space);
  EXPECT_TRUE(style().underline);
  // Two Backtabs go from underline back to bold, and a second press turns bold off.
  tool::testing::TypeKey(Qt::Key_Backtab);
  tool::testing::TypeKey(Qt::Key_Backtab);
  tool::testing::TypeKey(Qt::Key_Space);
  EXPECT_FALSE(style().bold) << "pressed again, off again";
  // The style presses leave the typed text alone, as well as the styles of the other items.
  EXPECT_EQ(editor->logic().textItem(last).text, "ABC");
  EXPECT_FALSE(editor->logic().textItem(0).style.bold);
}

// The style pictures say whether their style is on for the selected text
// item, as check buttons do, to the tests and to accessibility tools; a
// press while the graphic is selected changes nothing.
TEST_F(WindowsTest, TheStylePicturesSayWhetherTheirStyleIsOn) {
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  tool::PictureButton* bold = editor->boldToggle();
  tool::PictureButton* italic = editor->italicToggle();
  tool::PictureButton* underline = editor->underlineToggle();
  // B, I and U as checked (1) or not (0), each told alike to accessibility tools.
  const auto shown = [&] {
    std::string states;
    for (tool::PictureButton* toggle : {bold, italic, underline}) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
      EXPECT_TRUE(accessible && accessible->state().checkable);
      EXPECT_EQ(accessible && accessible->state().checked, toggle->isChecked());
      states += toggle->isChecked() ? '1' : '0';
    }
    return states;
  };
  QTest::mouseClick(editor->textLabel(0), Qt::LeftButton);
  EXPECT_EQ(shown(), "000");
  QTest::mouseClick(bold, Qt::LeftButton);
  QTest::mouseClick(underline, Qt::LeftButton);
  // With bold and underline on for item 0, the digits read 101.
  EXPECT_EQ(shown(), "101");
  const QImage boldOn = bold->grab().toImage();
  QTest::mouseClick(editor->textLabel(1), Qt::LeftButton);
  EXPECT_EQ(shown(), "000") << "the other item's styles";
  // The bold picture is redrawn when the selection moves to an item without bold.
  EXPECT_NE(bold->grab().toImage(), boldOn);
  QTest::mouseClick(italic, Qt::LeftButton);
  EXPECT_EQ(shown(), "010");
  QTest::mouseClick(editor->textLabel(0), Qt::LeftButton);
  // Back on item 0, its own styles show again: each item keeps its own styles.
  EXPECT_EQ(shown(), "101");

  QTest::mouseClick(editor->graphicLabel(), Qt::LeftButton);
  ASSERT_FALSE(editor->logic().selectedItem() == 0 || editor->logic().selectedItem() == 1);
  QTest::mouseClick(bold, Qt::LeftButton);
  QTest::mouseClick(italic, Qt::LeftButton);
  // After the graphic is selected, the toggles still show item 0's 101, and the two clicks change
  // neither the toggles nor item 0's style.
  EXPECT_EQ(shown(), "101");
  EXPECT_TRUE(editor->logic().textItem(0).style.bold);
  EXPECT_FALSE(editor->logic().textItem(0).style.italic);
}

TEST_F(WindowsTest, TheSelectedItemGoesWhereTheMouseDragsIt) {
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QTest::mouseClick(editor->textLabel(1), Qt::LeftButton);
  Commit(*editor->input(1), QStringLiteral("Shop"));
  Commit(*editor->input(0), QStringLiteral("Other"));
  // Item 1 is clicked again so that it is the selected item when the drag starts, after the text
  // was committed into item 0.
  QTest::mouseClick(editor->textLabel(1), Qt::LeftButton);
  ASSERT_EQ(editor->logic().selectedItem(), 1);
  LogoCanvas* canvas = editor->canvas();
  const auto item = canvas->ItemRectOnCanvas(1);
  ASSERT_TRUE(item);
  // Gripping 3 pixels inside the item's corner keeps the press on the item.
  const QPoint grip = item->topLeft() + QPoint(3, 3);
  QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
  // The move is built by hand so that the canvas sees the left button held while it moves: 30 to
  // the right and 12 down.
  QMouseEvent move(QEvent::MouseMove, grip + QPoint(30, 12),
                   canvas->mapToGlobal(grip + QPoint(30, 12)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(canvas, &move);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip + QPoint(30, 12));
  // The item moves by the drag's offset, from left 0, top 64 to 30, 76; the marker follows it to
  // the same place and is shown.
  EXPECT_EQ(editor->logic().view().texts[1], (ItemPlace{30, 64 + 12}));
  EXPECT_EQ(editor->logic().view().marker, (ItemPlace{30, 76}));
  EXPECT_TRUE(editor->logic().view().markerShown);

  // A press on an item that is not selected moves nothing.
  const auto other = canvas->ItemRectOnCanvas(0);
  ASSERT_TRUE(other);
  const QPoint at = other->topLeft() + QPoint(2, 2);
  QTest::mousePress(canvas, Qt::LeftButton, {}, at);
  QMouseEvent away(QEvent::MouseMove, at + QPoint(20, 0), canvas->mapToGlobal(at + QPoint(20, 0)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(canvas, &away);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, at + QPoint(20, 0));
  // The press fell on item 0, which was not selected, so it stays at its starting place, 0, 40.
  EXPECT_EQ(editor->logic().view().texts[0], (ItemPlace{0, 40}));
}

TEST_F(WindowsTest, TheZoomViewsStandInForTheEditorAndHandBack) {
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QTest::mouseClick(editor->zoom2Button(), Qt::LeftButton);
  ZoomForm* twice = editor->zoomView();
  ASSERT_NE(twice, nullptr);
  // The zoom view stands in for the editor: the editor hides while the view is shown.
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(twice->isVisible());
  EXPECT_EQ(twice->windowTitle(), QStringLiteral("クレストパッド 2X"));
  // The 2x canvas of 584 by 268 is the store-name editor's 292 by 134 doubled; text row 4 is
  // hidden in it.
  EXPECT_EQ(twice->canvas()->size(), QSize(584, 268));
  EXPECT_FALSE(twice->textLabel(4)->isVisibleTo(twice));
  // Each of the heading, the switch button and the back button lies below the banner and ends at
  // or above the top of the canvas.
  const auto expectClearOfTheBanner = [](ZoomForm& view) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{view.heading(), view.switchButton(), view.backButton()}) {
      EXPECT_GE(control->y(), tool::kBannerHeight) << control->metaObject()->className();
      EXPECT_LE(control->geometry().bottom(), view.canvas()->y())
          << control->metaObject()->className();
    }
  };
  expectClearOfTheBanner(*twice);

  QTest::mouseClick(twice->textLabel(2), Qt::LeftButton);
  // Switching replaces the view object with the 1.5x one, and item 2, chosen in the 2x view, stays
  // selected.
  QTest::mouseClick(twice->switchButton(), Qt::LeftButton);
  ZoomForm* oneAndHalf = editor->zoomView();
  ASSERT_NE(oneAndHalf, nullptr);
  EXPECT_NE(oneAndHalf, twice);
  EXPECT_EQ(oneAndHalf->windowTitle(), QStringLiteral("クレストパッド 1.5X"));
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(editor->logic().selectedItem(), 2) << "chosen in the 2x view";
  expectClearOfTheBanner(*oneAndHalf);

  EXPECT_FALSE(oneAndHalf->HandleClose(true));  // the close box: back
  // Closing the view hands back to the editor: no view is left, and the editor is shown and
  // current.
  EXPECT_EQ(editor->zoomView(), nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(navigator.current(), editor);
}

// The selectors under a zoom view's canvas are its controls too: Tab
// reaches them after the buttons in the order shown (the hidden ones of a
// store-name logo not at all), the one with the focus shows it, and space
// and Return select its item as a click does, the focus staying there.
TEST_F(WindowsTest, TabReachesAZoomViewsSelectorsAndSpaceOrReturnSelects) {
  tool::PressFocusedButtonsOnReturn();
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  Commit(*editor->input(3), QStringLiteral("TEL"));
  for (const ZoomKind kind : {ZoomKind::kTwice, ZoomKind::kOneAndHalf}) {
    SCOPED_TRACE(kind == ZoomKind::kTwice ? "2x" : "1.5x");
    editor->OpenZoom(kind);
    ZoomForm* view = editor->zoomView();
    ASSERT_NE(view, nullptr);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    // In a store-name editor, the selectors after the two buttons are the graphic and text rows 0
    // to 3; TabStopsAmong must return them in this order.
    const std::vector<QWidget*> inOrder = {
        view->switchButton(), view->backButton(), view->graphicLabel(), view->textLabel(0),
        view->textLabel(1),   view->textLabel(2), view->textLabel(3)};
    EXPECT_EQ(tool::testing::TabStopsAmong(inOrder), inOrder);

    const auto selected = [editor] { return editor->logic().selectedItem(); };
    // The row 2 selector's image before it has the focus, compared below to show that the focus is
    // drawn.
    const QImage unfocused = view->textLabel(2)->grab().toImage();
    ASSERT_TRUE(tool::testing::TabTo(*view->textLabel(2)));
    EXPECT_NE(view->textLabel(2)->grab().toImage(), unfocused) << "the focus shows";
    tool::testing::TypeKey(Qt::Key_Space);
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(view->textLabel(2)->hasFocus());
    // Tab moves on to row 3 and Return selects it, with the focus staying on its selector.
    tool::testing::TypeKey(Qt::Key_Tab);
    tool::testing::TypeKey(Qt::Key_Return);
    EXPECT_EQ(selected(), 3);
    // Shift and an arrow there nudge the item selected, as anywhere in the view.
    const ItemPlace before = view->logic().view().texts[3];
    tool::testing::TypeKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view->logic().view().texts[3], (ItemPlace{before.left + 1, before.top}));
    EXPECT_TRUE(view->textLabel(3)->hasFocus());
    // Four Backtabs from row 3 pass rows 2, 1 and 0 and reach the graphic selector.
    for (int back = 0; back < 4; ++back)
      tool::testing::TypeKey(Qt::Key_Backtab);
    ASSERT_TRUE(view->graphicLabel()->hasFocus());
    // The keypad's Enter selects the graphic too, and its selector takes kSelectedColour.
    tool::testing::TypeKey(Qt::Key_Enter);
    EXPECT_EQ(selected(), editor->logic().logo().graphicItem);
    EXPECT_EQ(view->logic().selectorColour(editor->logic().logo().graphicItem), kSelectedColour);
    editor->ZoomLeft(std::nullopt);
  }
}

// The ink of a picture: its dark pixels.
int DarkPixels(const QImage& image) {
  // Counts the pixels whose grey value is below 128, halfway up the 0 to 255 range; a bolder
  // stroke covers more pixels.
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  return dark;
}

// A bold text item shows bold in both zoom views, also at the largest size
// the editor offers (96 points in the 2x view, 72 in the 1.5x view), as in
// the editor; an underline shows with it.
TEST_F(WindowsTest, TheZoomViewsShowABoldItemBoldAtTheLargestSize) {
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QTest::mouseClick(editor->textLabel(0), Qt::LeftButton);
  Commit(*editor->input(0), QStringLiteral("店名ロゴ"));
  QComboBox& sizes = *editor->sizeBox();
  const int largest = sizes.count() - 1;
  ASSERT_EQ(sizes.itemText(largest), QStringLiteral("48"));
  sizes.setCurrentIndex(largest);
  // setCurrentIndex alone does not emit activated, so the signal is emitted here for the editor to
  // apply the size.
  emit sizes.activated(largest);
  ASSERT_EQ(editor->logic().textItem(0).style.size, 48);
  // The item's ink on the canvas of the editor or of a view.
  const auto ink = [&](std::optional<ZoomKind> kind) {
    // Opens the view only when a kind is given, grabs the canvas's contents and leaves the view
    // again, so every reading starts from the editor.
    LogoCanvas* canvas = editor->canvas();
    if (kind) {
      editor->OpenZoom(*kind);
      canvas = editor->zoomView()->canvas();
    }
    const int dark = DarkPixels(canvas->grab(canvas->contentsRect()).toImage());
    if (kind)
      editor->ZoomLeft(std::nullopt);
    return dark;
  };
  for (const std::optional<ZoomKind> kind :
       {std::optional<ZoomKind>(), std::optional(ZoomKind::kTwice),
        std::optional(ZoomKind::kOneAndHalf)}) {
    SCOPED_TRACE(!kind ? "editor" : *kind == ZoomKind::kTwice ? "2x" : "1.5x");
    // Item 0 is clicked so that the style toggles act on it.
    QTest::mouseClick(editor->textLabel(0), Qt::LeftButton);
    const int regular = ink(kind);
    editor->boldToggle()->click();
    ASSERT_TRUE(editor->logic().textItem(0).style.bold);
    const int bold = ink(kind);
    editor->underlineToggle()->click();
    const int underlined = ink(kind);
    // Bold and underline are turned off again so that the next kind starts from regular text.
    editor->boldToggle()->click();
    editor->underlineToggle()->click();
    ASSERT_FALSE(editor->logic().textItem(0).style.bold);
    // Bold must add more than 30% ink: with 1000 dark pixels when regular, bold needs more than
    // 1300.
    EXPECT_GT(bold, regular * 13 / 10) << "regular " << regular << ", bold " << bold;
    EXPECT_GT(underlined, bold) << "underlined too";
  }
}

// The focus shows where it is as the editor opens and as it shows again
// after a zoom view, where the mouse had left it on the view's button.
TEST_F(WindowsTest, TheFocusIsDrawnAsTheEditorOpensAndAfterAZoomView) {
  tool::ShowTheFocusAlways();
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(focused);
  EXPECT_TRUE(tool::testing::FocusDrawn(*focused)) << "as it opens";

  QTest::mouseClick(editor->zoom2Button(), Qt::LeftButton);
  ASSERT_NE(editor->zoomView(), nullptr);
  QTest::mouseClick(editor->zoomView()->backButton(), Qt::LeftButton);
  ASSERT_TRUE(editor->isVisible());
  ASSERT_TRUE(tool::testing::MakeActive(*editor));
  // The mouse click left the focus on the 2x button, and the focus is there again when the editor
  // comes back.
  ASSERT_EQ(QApplication::focusWidget(), editor->zoom2Button());
  EXPECT_TRUE(tool::testing::FocusDrawn(*editor->zoom2Button())) << "after the zoom view";
}

TEST_F(WindowsTest, ThePreviewAcceptsWithOkAndDeclinesWithCancel) {
  for (const bool ok : {true, false}) {
    Preview preview(staged.session->logoStoreDir() / "BillSample.bmp");
    EXPECT_EQ(preview.picture()->size(), QSize(288, 180));
    // exec blocks in its own event loop, so the button is clicked by a zero-delay timer that fires
    // inside that loop.
    QTimer::singleShot(0, &preview,
                       [&] { (ok ? preview.okButton() : preview.cancelButton())->click(); });
    preview.exec();
    EXPECT_EQ(preview.accepted(), ok);
  }
}

TEST_F(WindowsTest, TheChoiceUnderThePointerTurnsRed) {
  navigator.Start();
  OpenForm* form = Current<OpenForm>();
  ASSERT_NE(form, nullptr);
  // The grey of the choices, 0x40 in each channel.
  const QColor grey(0x40, 0x40, 0x40);
  EXPECT_EQ(TextColour(*form->choiceLabel(0)), grey);
  // An enter event on the label stands for the pointer arriving over it, and a move over the
  // background for the pointer leaving it.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(form->choiceLabel(1), &enter);
  EXPECT_EQ(TextColour(*form->choiceLabel(1)), QColor(Qt::red));
  QMouseEvent move(QEvent::MouseMove, QPointF(700, 500), QPointF(700, 500), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form->background(), &move);
  EXPECT_EQ(TextColour(*form->choiceLabel(1)), grey);
}

TEST_F(WindowsTest, TabReachesTheChoicesInTurnShownRedAndReturnOpensOne) {
  navigator.Start();
  OpenForm* form = Current<OpenForm>();
  ASSERT_NE(form, nullptr);
  std::vector<QWidget*> choices;
  for (int choice = 0; choice < kChoiceCount; ++choice)
    choices.push_back(form->choiceLabel(choice));
  // Reaching choice 1 by Tab turns it red as the pointer does, leaving choice 0 grey; Return then
  // opens the receipt editor.
  ASSERT_TRUE(tool::testing::TabToChoice(*form, choices, 1));
  EXPECT_EQ(TextColour(*form->choiceLabel(1)), QColor(Qt::red));
  EXPECT_EQ(TextColour(*form->choiceLabel(0)), QColor(0x40, 0x40, 0x40));
  tool::testing::TypeKey(Qt::Key_Return);
  auto* editor = Current<CrestpadMainForm>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->title()->text(), QStringLiteral("ロゴデータ作成　領収証"));
}

TEST_F(WindowsTest, ASendChoiceOpensTheSendWindowAndBackOpensAFreshStartScreen) {
  // One receipt logo, so the send window's list has exactly one row.
  staged.SaveLogo(LogoType::kReceipt, "bill0002", testing::StripedLogo(LogoType::kReceipt, 0, 3));
  navigator.Start();
  OpenForm* start = Current<OpenForm>();
  ASSERT_NE(start, nullptr);
  // Choice 3 opens the receipt send window.
  QTest::mouseClick(start->choiceLabel(3), Qt::LeftButton);
  SendForm* send = Current<SendForm>();
  ASSERT_NE(send, nullptr);
  Settle();
  EXPECT_EQ(send->title()->text(), QStringLiteral("ロゴデータ送信　領収証"));
  // 288 by 180, the same receipt size as in the preview dialog.
  EXPECT_EQ(send->preview()->size(), QSize(288, 180));
  ASSERT_EQ(send->logoList()->count(), 1);

  ClickItem(*send->logoList(), 0);
  EXPECT_EQ(send->logic().sendPicture(), staged.session->SavedLogoFolder() / "bill0002.bmp");
  EXPECT_EQ(send->logoList()->currentRow(), 0);

  // Back makes a new start screen, and Settle lets the old windows go before the next click.
  QTest::mouseClick(send->backButton(), Qt::LeftButton);
  ASSERT_NE(Current<OpenForm>(), nullptr);
  Settle();
  // Its close box too returns to a start screen.
  QTest::mouseClick(Current<OpenForm>()->choiceLabel(2), Qt::LeftButton);
  ASSERT_NE(Current<SendForm>(), nullptr);
  EXPECT_EQ(Current<SendForm>()->title()->text(), QStringLiteral("ロゴデータ送信　店名"));
  // HandleClose returns false, a start screen takes the send window's place and the program does
  // not end.
  EXPECT_FALSE(Current<SendForm>()->HandleClose(true));
  EXPECT_NE(Current<OpenForm>(), nullptr);
  EXPECT_FALSE(navigator.ended());
}

// Both sends disable the window while they run: afterwards the button that
// started the send has the focus again, whether Return or the mouse pressed
// it, so that Return presses it once more.
TEST_F(WindowsTest, AfterASendTheFocusIsBackOnTheButtonThatStartedIt) {
  tool::PressFocusedButtonsOnReturn();
  const tool::testing::FakeCommunicator communicator(staged.app);
  // A temporary folder stands for the drives the card save looks in, named through the environment
  // variable set below; the folder made inside it is the one the card save is expected to find.
  const testing_support::TempDir card;
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.path().string());
  card.MakeFolder("TALVO/QRM910/TENMEI");
  staged.SaveLogo(LogoType::kStoreName, "logo0002",
                  testing::StripedLogo(LogoType::kStoreName, 0, 2));
  struct Case {
    const char* action;
    // A pointer to member function picks which button each case presses.
    QPushButton* (SendForm::*button)() const;
    bool byReturn;
  };
  const Case cases[] = {
      {"レジスタへ送信 by Return", &SendForm::toRegisterButton, true},
      {"レジスタへ送信 by a click", &SendForm::toRegisterButton, false},
      {"SDカードへ保存 by Return", &SendForm::toCardButton, true},
      {"SDカードへ保存 by a click", &SendForm::toCardButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // A fresh window for each case, shown and made active so that the focus can be checked.
    SendForm send(navigator);
    send.show();
    send.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&send));
    ClickItem(*send.logoList(), 0);
    QPushButton* button = (send.*c.button)();
    // Each send that ends well tells so.
    const std::size_t before = staged.ui.messages().size();
    if (c.byReturn) {
      ASSERT_TRUE(tool::testing::TabTo(*button));
      tool::testing::TypeKey(Qt::Key_Return);
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_EQ(staged.ui.messages().size(), before + 1);
    // Once the send is over, the focus is back on the button, and a second Return must send again
    // and add a second message.
    EXPECT_EQ(QApplication::focusWidget(), button);
    tool::testing::TypeKey(Qt::Key_Return);
    EXPECT_EQ(staged.ui.messages().size(), before + 2) << "Return presses the button again";
  }
  // Each case presses twice, eight presses in all, while the communicator records four runs.
  EXPECT_EQ(communicator.Runs().size(), 4u);
}

// "ロゴ選択" with the open dialog answered as a user would: the file chosen, 開く.
// False when no dialog came.
bool ChooseInFileDialog(SendForm& send, const fs::path& file) {
  // Clicks the button and answers the dialog it opens; accept is invoked by name, as the dialog's
  // open button would call it.
  return testing::ClickAndAnswer<QFileDialog>(*send.loadPictureButton(), [&](QFileDialog& dialog) {
    dialog.selectFile(QString::fromStdString(file.string()));
    QMetaObject::invokeMethod(&dialog, "accept");
  });
}

// The desktop cannot show a PCX: the send window shows the raster library's
// one-bit copy of it, and the picture stays chosen for the send.
TEST_F(WindowsTest, APcxChosenInTheFileDialogIsPreviewedAndStaysChosen) {
  rasterly_test::DotPicture picture(288, 130);
  // The top four rows are filled, so pixel (7, 2) lies inside them and is black, and pixel (7,
  // 100) lies outside them and is white.
  picture.FillRows(0, 4);
  const fs::path pcx = staged.app.WriteRaw("pictures/shop.pcx", rasterly_test::Pcx(picture));
  navigator.Start();
  QTest::mouseClick(Current<OpenForm>()->choiceLabel(2), Qt::LeftButton);
  SendForm* send = Current<SendForm>();
  ASSERT_NE(send, nullptr);
  ASSERT_TRUE(ChooseInFileDialog(*send, pcx));
  EXPECT_EQ(send->logic().sendPicture(), pcx);
  const QImage shown = send->preview()->pixmap().toImage();
  ASSERT_EQ(shown.size(), QSize(288, 130));
  EXPECT_EQ(shown.pixelColor(7, 2), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(7, 100), QColor(Qt::white));
}

// A picture chosen with "ロゴ選択" wins over the list, also when Tab then
// passes over the list on the way to the send buttons.
TEST_F(WindowsTest, TabOverTheListKeepsThePictureChosenFromAFile) {
  staged.SaveLogo(LogoType::kStoreName, "logo0002",
                  testing::StripedLogo(LogoType::kStoreName, 0, 2));
  rasterly_test::DotPicture picture(288, 130);
  const fs::path pcx = staged.app.WriteRaw("pictures/shop.pcx", rasterly_test::Pcx(picture));
  SendForm send(navigator);
  send.show();
  send.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&send));
  // Run twice: once with the file chosen straight away, and once after a row of the list was
  // clicked first.
  for (const bool listChosenFirst : {false, true}) {
    SCOPED_TRACE(listChosenFirst ? "after a row of the list" : "at once");
    if (listChosenFirst)
      ClickItem(*send.logoList(), 0);
    ASSERT_TRUE(ChooseInFileDialog(send, pcx));
    // The window is activated again because the dialog took the active state from it.
    send.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&send));
    send.loadPictureButton()->setFocus();
    // Tabbing onto the list and off again must not select a row, which would replace the file as
    // the choice.
    tool::testing::TypeKey(Qt::Key_Tab);
    ASSERT_TRUE(send.logoList()->hasFocus());
    tool::testing::TypeKey(Qt::Key_Tab);
    EXPECT_EQ(send.logic().sendPicture(), pcx);
    EXPECT_TRUE(send.logoList()->selectedItems().isEmpty());
  }
}

// A PCX the raster library cannot take stays chosen without a preview; the
// send says why, as the conversion says it.
TEST_F(WindowsTest, APcxTheLibraryCannotTakeIsRefusedWithTheConversionsReason) {
  rasterly_test::DotPicture picture(288, 130);
  rasterly_test::PcxLayout twoBits;
  twoBits.bitsPerPixel = 2;
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"two-bits.pcx", rasterly_test::Pcx(picture, twoBits),
       "画像データがモノクロではありません。"},
      {"narrow.pcx", rasterly_test::Pcx(rasterly_test::DotPicture(200, 130)),
       "画像サイズが正しくありません。"},
  };
  staged.SaveLogo(LogoType::kStoreName, "logo0002",
                  testing::StripedLogo(LogoType::kStoreName, 0, 3));
  navigator.Start();
  QTest::mouseClick(Current<OpenForm>()->choiceLabel(2), Qt::LeftButton);
  SendForm* send = Current<SendForm>();
  ASSERT_NE(send, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Calls are cleared in each case, so that the one message checked below is that case's.
    staged.ui.ClearCalls();
    // A saved logo first, so that the preview shows something.
    ClickItem(*send->logoList(), 0);
    ASSERT_FALSE(send->preview()->pixmap().isNull());
    const fs::path pcx = staged.app.WriteRaw(std::string("pictures/") + c.name, c.bytes);
    ASSERT_TRUE(ChooseInFileDialog(*send, pcx));
    EXPECT_EQ(send->logic().sendPicture(), pcx);
    EXPECT_TRUE(send->preview()->pixmap().isNull()) << "no picture of it to show";
    EXPECT_TRUE(send->logoList()->selectedItems().isEmpty());
    // Space on the focused button sends, and the conversion's reason is the only message.
    send->toRegisterButton()->setFocus();
    QTest::keyClick(send->toRegisterButton(), Qt::Key_Space);
    ASSERT_EQ(staged.ui.messages().size(), 1u);
    EXPECT_EQ(staged.ui.messages()[0].text, tool::FixedText(c.reason));
  }
}

// Qt lists fontconfig's generic names beside the families; the list holds
// the families alone.
TEST_F(WindowsTest, TheEditorsFontListHoldsRealFamiliesOnly) {
  CrestpadMainForm* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  QStringList families;
  // All entries are gathered first, so that contains can look for a name anywhere in the list.
  for (int i = 0; i < editor->fontBox()->count(); ++i)
    families << editor->fontBox()->itemText(i);
  EXPECT_TRUE(families.contains(QStringLiteral("IPAPGothic")));
  for (const char* alias : {"Sans Serif", "Serif", "Monospace"})
    EXPECT_FALSE(families.contains(QString::fromLatin1(alias))) << alias;
}

TEST_F(WindowsTest, TheStartScreensBackButtonEndsTheProgram) {
  bool ended = false;
  // The end callback runs when the program ends; afterwards no window is current and the decoded
  // settings are gone.
  navigator.SetOnEnd([&ended] { ended = true; });
  navigator.Start();
  ASSERT_NE(Current<OpenForm>(), nullptr);
  QTest::mouseClick(Current<OpenForm>()->backButton(), Qt::LeftButton);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(navigator.ended());
  EXPECT_EQ(navigator.current(), nullptr);
  EXPECT_FALSE(staged.app.Exists("logoconv.INI"));
}

TEST_F(WindowsTest, TheStartScreensCloseBoxEndsTheProgram) {
  navigator.Start();
  ASSERT_NE(Current<OpenForm>(), nullptr);
  // The close box ends the program too, and mes_text.INI is deleted with the other settings.
  EXPECT_FALSE(Current<OpenForm>()->HandleClose(true));
  EXPECT_TRUE(navigator.ended());
  EXPECT_FALSE(staged.app.Exists("mes_text.INI"));
}

TEST_F(WindowsTest, TheSavedLogoListPreviewsDeletesAndChoosesForEditing) {
  // Two store-name logos. The first is deleted, which leaves logo0003.sav as the current row, and
  // Edit accepts the dialog with that layout's path.
  for (const char* name : {"logo0002", "logo0003"})
    staged.SaveLogo(LogoType::kStoreName, name, testing::StripedLogo(LogoType::kStoreName, 0, 3));
  LoadSelect list(*staged.session);
  EXPECT_EQ(list.preview()->size(), QSize(288, 130));
  ASSERT_EQ(list.logoList()->count(), 2);
  ClickItem(*list.logoList(), 0);
  QTest::mouseClick(list.deleteButton(), Qt::LeftButton);
  ASSERT_EQ(list.logoList()->count(), 1);
  EXPECT_EQ(list.logoList()->item(0)->text(), QStringLiteral("logo0003.sav"));
  EXPECT_EQ(list.logoList()->currentRow(), 0);
  // Deleting a logo removes its picture file as well as its row in the list.
  EXPECT_FALSE(platform::IsFile(staged.session->SavedLogoFolder() / "logo0002.bmp"));

  QTest::mouseClick(list.editButton(), Qt::LeftButton);
  EXPECT_EQ(list.result(), QDialog::Accepted);
  EXPECT_EQ(list.selectedLayoutPath(), staged.session->SavedLogoFolder() / "logo0003.sav");
}

TEST_F(WindowsTest, ThePictureFolderIsTheDesktopsWhenItExists) {
  const testing_support::TempDir home;
  // A user-dirs file that names 写真 under $HOME as the pictures folder, with HOME and
  // XDG_CONFIG_HOME pointing into the temporary home.
  home.Write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/写真\"\n");
  const testing_support::ScopedEnv homeEnv("HOME", home.path().string());
  const testing_support::ScopedEnv config("XDG_CONFIG_HOME", (home / "config").string());
  // An empty path while the named folder does not exist, and the folder itself once it has been
  // made.
  EXPECT_EQ(navigator.PicturesFolder(), fs::path()) << "not there yet";
  const fs::path pictures = home.MakeFolder("写真");
  EXPECT_EQ(navigator.PicturesFolder(), pictures);
}

TEST_F(WindowsTest, F1AndTheHelpPictureOpenTheHelpPageInTheBrowser) {
  navigator.Start();
  auto* form = dynamic_cast<OpenForm*>(navigator.current());
  ASSERT_TRUE(form);
  // F1 and the help picture are both expected to open this file URL, hence two identical URLs.
  const std::string page = platform::FileUrl(staged.path() / "QR_M910Manual1.html");
  EXPECT_EQ(tool::testing::HelpUrls(*form, *form->helpPicture(), staged.ui),
            (std::vector{page, page}));
}

}  // namespace
}  // namespace crestpad
