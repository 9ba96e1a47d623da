// The record editor's window: typing, the checks when a box is left, the
// byte limit with double-byte text and input methods, and Apply.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "data/testing/register_data.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/testing/qt_printers.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/qt_ui_services.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/template_form.h"
#include "vorlin/screens/testing/message_box_press.h"
#include "vorlin/screens/testing/screen_test.h"

namespace vorlin {
namespace {

using tool::FixedText;
using tool::MessageBox;

constexpr int kName = 1;
constexpr int kDepartment = 2;
constexpr int kPrice = 3;
constexpr int kOpenPrice = 4;

// The window test builds the real Template window on "PLU Item", opened as if from "PLU List", and
// shows and activates it. Focus and key events reach its boxes only once it is active.
class TemplateWindowTest : public testing::WindowTest {
 protected:
  TemplateWindowTest() {
    suite.OpenInitialValues({"PLU"});
    suite.PrepareScreen("PLU List", "PLU Item");
    editor = std::make_unique<Template>(navigator);
    editor->show();
    editor->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    // Messages and beeps from building the window are cleared so that each test sees only its own.
    suite.ui.ClearCalls();
  }
  // The window is destroyed in the body, before the base fixture's own teardown.
  ~TemplateWindowTest() override { editor.reset(); }

  // qobject_cast yields null for an input that is not a line edit, such as the open-price combo
  // box.
  QLineEdit* Box(int field) const { return qobject_cast<QLineEdit*>(editor->inputOf(field)); }
  void Focus(QWidget* widget) {
    // Tab is given as the reason because the window treats focus changes differently by reason.
    // The events are processed at once so the focus handlers have run before the next check.
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  // Types text key by key, as a keyboard of any language does.
  static void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
      // Key_unknown with only text, as a foreign layout or an input method sends it; the window
      // must judge by the text, not by the key code.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(widget, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(widget, &release);
    }
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageBox& box : suite.ui.messages())
      texts.push_back(box.text);
    return texts;
  }

  std::unique_ptr<Template> editor;
};

TEST_F(TemplateWindowTest, PlacesTheControlsOfTheLayout) {
  const EditorLayout& layout = editor->logic().layout();
  // The client area is the layout's 8400 by 4200 twips at 15 twips a pixel.
  EXPECT_EQ(editor->client()->size(), QSize(560, 280));
  for (const EditorRow& row : layout.rows) {
    QWidget* input = editor->inputOf(row.field);
    ASSERT_TRUE(input) << row.field;
    // Every input has its layout position divided by 15, and a fixed height of 21 pixels.
    EXPECT_EQ(input->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, 21));
    // The Tag property carries the row's code page 932 tag converted to Unicode.
    EXPECT_EQ(input->property("Tag").toString().toStdU16String(),
              QString::fromUtf8(*platform::Cp932ToUtf8(row.tag)).toStdU16String());
    EXPECT_GE(editor->labelOf(row.field)->width(), 1);
  }
  const EditorRow& key = layout.rows[0];
  EXPECT_EQ(editor->arrowsOf(0)->geometry(), QRect(key.spinLeft / 15, key.top / 15, 16, 21));
  EXPECT_EQ(key.spinLeft, key.left + key.width);
  // 7125 / 15 is 475, and 640 / 15 rounds down to 42.
  EXPECT_EQ(editor->applyButton()->geometry(), QRect(475, 42, 65, 25));
  EXPECT_FALSE(editor->nextButton()->isEnabled());
  EXPECT_EQ(editor->applyButton()->text(), QStringLiteral("登録"));
  EXPECT_EQ(editor->editMenu()->title(), QStringLiteral("編集(&E)"));
  EXPECT_TRUE(editor->createEntry()->isEnabled());
  // The character entry is off until a text box has focus with a selection, as the edit-menu test
  // shows.
  EXPECT_FALSE(editor->characterEntry()->isEnabled());
  // The padding spaces of the stored name appear in the box too.
  EXPECT_EQ(Box(kName)->text(), QStringLiteral("おにぎり 鮭     "));
  EXPECT_EQ(Box(kName)->font().family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(Box(kPrice)->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(TemplateWindowTest, LeavingABoxWhoseValueFailsShowsTheMessageAndKeepsTheFocus) {
  QLineEdit* department = Box(kDepartment);
  Focus(department);
  department->clear();
  // Letters and the minus sign never reach the department box.
  QTest::keyClicks(department, QStringLiteral("a-x"));  // refused by the number's key filter
  EXPECT_EQ(department->text(), QString());
  // Tab leaves the empty box, so its check runs and its message appears.
  QTest::keyClick(department, Qt::Key_Tab);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{FixedText("値が入力されていません。")});
  EXPECT_EQ(suite.ui.messages()[0].title, FixedText("入力エラー"));
  // A failed check pulls the focus back to the box.
  EXPECT_EQ(QApplication::focusWidget(), department);

  // The focus moves of a menu, a message box or another window are no leaving.
  for (const Qt::FocusReason reason :
       {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MenuBarFocusReason}) {
    // A focus loss caused by a popup, by window activation or by the menu bar does not count as
    // leaving, so it raises no second message.
    QFocusEvent out(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(department, &out);
  }
  EXPECT_EQ(suite.ui.messages().size(), 1u);

  // A click on Apply does not leave the box either: the message, and nothing saved.
  QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(suite.ui.messages().size(), 2u);
  EXPECT_EQ(QApplication::focusWidget(), department);
  EXPECT_EQ(navigator.current(), nullptr) << "no hand-over";

  QTest::keyClicks(department, QStringLiteral("7"));
  QTest::keyClick(department, Qt::Key_Tab);
  // A valid value passes on Tab with no message, and the focus goes on to the price box.
  EXPECT_EQ(suite.ui.messages().size(), 2u);
  EXPECT_EQ(QApplication::focusWidget(), Box(kPrice));
}

TEST_F(TemplateWindowTest, TheNameTakesNoMoreBytesThanItsFieldAlsoFromAnInputMethod) {
  QLineEdit* name = Box(kName);
  Focus(name);
  name->clear();
  // Ten two-byte characters are typed; eight fill 16 bytes, and each of the two refused ones
  // beeps.
  Type(name, QStringLiteral("あいうえおかきくけこ"));
  EXPECT_EQ(name->text(), QStringLiteral("あいうえおかきく"));
  EXPECT_EQ(suite.ui.beeps(), 2);

  name->setText(QStringLiteral("あいうえおかきa"));  // 15 bytes
  QInputMethodEvent twoBytes;
  twoBytes.setCommitString(QStringLiteral("さ"));
  // A committed input-method string goes through the same byte limit as typed keys. The two-byte
  // character does not fit in the one byte left, so it is refused with a beep.
  QCoreApplication::sendEvent(name, &twoBytes);
  EXPECT_EQ(name->text(), QStringLiteral("あいうえおかきa"));
  EXPECT_EQ(suite.ui.beeps(), 3);
  QInputMethodEvent oneByte;
  // A half-width katakana is one byte in code page 932, so it fills the last byte.
  oneByte.setCommitString(QStringLiteral("ｻ"));
  QCoreApplication::sendEvent(name, &oneByte);
  EXPECT_EQ(name->text(), QStringLiteral("あいうえおかきaｻ"));

  // A character code page 932 cannot hold is refused.
  name->setText(QStringLiteral("a"));
  name->end(false);
  // This character has no code page 932 form. It is refused with a beep and no message.
  Type(name, QStringLiteral("\u00e9"));
  EXPECT_EQ(name->text(), QStringLiteral("a"));
  EXPECT_EQ(suite.ui.beeps(), 4);
  EXPECT_TRUE(suite.ui.messages().empty());
}

TEST_F(TemplateWindowTest, ApplyWritesTheRecordAndReturnsToTheHomeCard) {
  QLineEdit* name = Box(kName);
  Focus(name);
  name->clear();
  Type(name, QStringLiteral("鮭おにぎり"));
  QLineEdit* price = Box(kPrice);
  Focus(price);
  price->clear();
  QTest::keyClicks(price, QStringLiteral("160"));
  auto* openPrice = qobject_cast<QComboBox*>(editor->inputOf(kOpenPrice));
  Focus(openPrice);
  // A combo box with focus is painted with a cyan button color.
  EXPECT_EQ(openPrice->palette().color(QPalette::Button), QColor(0, 255, 255));
  openPrice->setCurrentIndex(1);
  QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
  QCoreApplication::processEvents();

  const auto set = register_data::ReadHexSet(register_data::Layout("Plu"), suite.path() / "DATA");
  ASSERT_TRUE(set);
  const auto records = set->Records();
  // The name's 10 bytes are padded with 6 spaces to 16.
  EXPECT_EQ(records[0].Text("name"), FixedText("鮭おにぎり") + std::string(6, ' '));
  EXPECT_EQ(records[0].Number("unit_price"), 160);
  EXPECT_EQ(records[0].Number("open_price"), 1);
  // Only the edited record changes; record 2 keeps its price.
  EXPECT_EQ(records[1].Number("unit_price"), 130) << "the other records stay";
  EXPECT_TRUE(dynamic_cast<StartForm*>(navigator.current()));
  EXPECT_TRUE(suite.ui.messages().empty());
}

// Names whose register codes the box cannot show whole: "登録" without an
// edit stores each back byte for byte, and nothing counts as changed.
TEST_F(TemplateWindowTest, AnUneditedNameIsStoredBackByteForByte) {
  const std::filesystem::path data = suite.path() / "DATA";
  for (const char* name : {"\x82\x41\x42\x43", "\x41\x42\x82\x20"}) {
    // The old window is destroyed before the data file is rewritten under it.
    editor.reset();
    auto set = register_data::ReadHexSet(register_data::Layout("Plu"), data);
    ASSERT_TRUE(set);
    auto records = set->Records();
    // The name bytes are put straight into record 1; the call yields no error.
    ASSERT_EQ(records[0].SetText("name", name), std::nullopt);
    std::string hex;
    for (const auto& record : records)
      hex += record.hex();
    // All the records' hex text replaces the first part of the set, which is then written back to
    // disk.
    set->parts.at(0) = hex;
    set->WriteHex(data);
    // The bytes on disk are kept so that the file after Apply can be compared with them exactly.
    const auto stored = platform::ReadWholeFile(data / "Plu.dat");
    ASSERT_TRUE(stored);

    suite.PrepareScreen("PLU List", "PLU Item");
    editor = std::make_unique<Template>(navigator);
    editor->show();
    suite.ui.ClearCalls();
    // Nothing counts as changed: no save question (an unscripted one throws).
    EXPECT_TRUE(editor->logic().ConfirmLeaveRecord());
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::ReadWholeFile(data / "Plu.dat"), stored);
    EXPECT_TRUE(dynamic_cast<StartForm*>(navigator.current()));
    EXPECT_TRUE(suite.ui.messages().empty());
  }
}

// The save question as the user meets it: a real box in Japanese.
TEST_F(TemplateWindowTest, TheSaveQuestionReadsYesNoCancelInJapanese) {
  tool::QtUiServices boxes;
  // Messages go through real Qt boxes here, so the button captions can be read.
  suite.ui.ShowMessagesThrough(&boxes);
  QLineEdit* price = Box(kPrice);
  Focus(price);
  price->setText(QStringLiteral("999"));
  const MainForm* before = navigator.current();
  // The next message box that opens is answered with Cancel, and its button captions are
  // collected.
  const auto captions = testing::PressOnNextMessageBox(QMessageBox::Cancel);
  // With the price changed, Back asks the save question.
  QTest::mouseClick(editor->backButton(), Qt::LeftButton);
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].buttons, tool::MessageButtons::kYesNoCancel);
  EXPECT_EQ(captions->size(), 3u);
  EXPECT_TRUE((*captions)[QMessageBox::Yes].startsWith(QStringLiteral("はい")));
  EXPECT_TRUE((*captions)[QMessageBox::No].startsWith(QStringLiteral("いいえ")));
  EXPECT_TRUE((*captions)[QMessageBox::Cancel].startsWith(QStringLiteral("キャンセル")));
  EXPECT_EQ(price->text(), QStringLiteral("999")) << "Cancel keeps the edit";
  EXPECT_EQ(navigator.current(), before) << "nothing handed over";
}

TEST_F(TemplateWindowTest, OpeningTheEditMenuChecksTheBoxAndSetsTheEntries) {
  QLineEdit* name = Box(kName);
  Focus(name);
  // With the whole name selected, opening the Edit menu enables cut and the character entry.
  name->selectAll();
  Q_EMIT editor->editMenu()->aboutToShow();
  EXPECT_TRUE(editor->cutEntry()->isEnabled());
  EXPECT_TRUE(editor->characterEntry()->isEnabled());

  QLineEdit* department = Box(kDepartment);
  Focus(department);
  department->setText(QStringLiteral("0"));
  // Opening the menu checks the department's "0" first: the range message appears and the box
  // keeps the focus.
  Q_EMIT editor->editMenu()->aboutToShow();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{FixedText("入力された値が範囲外です。")});
  EXPECT_EQ(QApplication::focusWidget(), department);
}

}  // namespace
}  // namespace vorlin
