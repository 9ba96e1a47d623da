// The message-line editor as a window on the staged installation: the
// alignment buttons on what is typed, the character pad from the Edit menu,
// and Apply.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/files.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/keys.h"
#include "vorlin/screens/msg_edit_form.h"
#include "vorlin/screens/pad/character_pad.h"
#include "vorlin/screens/pad/code_in_form.h"
#include "vorlin/screens/testing/screen_test.h"

namespace vorlin {
namespace {

class MsgEditFormTest : public testing::WindowTest {
 protected:
  MsgEditFormTest() { suite.OpenInitialValues({"MesText"}); }

  MsgEditForm& Open() {
    suite.PrepareScreen("MesText Header", "MesText Header");
    navigator.state().currentItemName = "StartForm";
    navigator.HandOver(MainWindow::kMessageEditor);
    auto* editor = dynamic_cast<MsgEditForm*>(navigator.current());
    EXPECT_NE(editor, nullptr);
    editor->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    return *editor;
  }

  // Replaces a line's text as the user would: into the line, everything
  // selected, the new text typed.
  static void Retype(QLineEdit* line, const QString& text) {
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    for (const QChar character : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(line, &press);
    }
  }
};

TEST_F(MsgEditFormTest, ShowsTheLinesUnderTheAlignmentButtons) {
  MsgEditForm& editor = Open();
  EXPECT_EQ(editor.client()->size(), QSize(560, 260));
  EXPECT_EQ(editor.title()->text(), QStringLiteral("レシートヘッダー"));
  EXPECT_EQ(editor.alignCenterButton()->text(), QStringLiteral("中央揃え"));
  EXPECT_EQ(editor.alignLeftButton()->y(), 840 / 15);
  EXPECT_EQ(editor.lineOf(2)->y(), (1200 + 2 * 360) / 15);
  EXPECT_EQ(editor.labelOf(2)->text(), QStringLiteral("３行目"));
  EXPECT_EQ(editor.lineOf(0)->text(), QStringLiteral("    いらっしゃいませ    "));
  EXPECT_FALSE(editor.nextButton()->isEnabled());
  EXPECT_FALSE(editor.createEntry()->isEnabled());
}

TEST_F(MsgEditFormTest, CentresAnOddLineHalvesToEvenAndRightAlignsDoubleByteText) {
  MsgEditForm& editor = Open();
  QLineEdit* line = editor.lineOf(4);
  Retype(line, QStringLiteral("ABC"));
  EXPECT_EQ(line->text(), QStringLiteral("ABC"));
  QTest::mouseClick(editor.alignCenterButton(), Qt::LeftButton);
  EXPECT_EQ(line->text(), QString(10, ' ') + "ABC" + QString(11, ' '));
  EXPECT_TRUE(line->hasFocus());
  EXPECT_EQ(line->selectedText(), line->text());  // the line has the focus again

  QLineEdit* wide = editor.lineOf(5);
  Retype(wide, QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ"));
  QTest::mouseClick(editor.alignRightButton(), Qt::LeftButton);
  EXPECT_EQ(wide->text(), QStringLiteral("    ＡＢＣＤＥＦＧＨＩＪ"));
  QTest::mouseClick(editor.alignLeftButton(), Qt::LeftButton);
  EXPECT_EQ(wide->text(), QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ    "));

  // A full line takes no more.
  wide->setCursorPosition(wide->text().size());
  QTest::keyClick(wide, Qt::Key_Z);
  EXPECT_EQ(wide->text(), QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ    "));
  EXPECT_EQ(suite.ui.beeps(), 1);

  QTest::mouseClick(editor.applyButton(), Qt::LeftButton);
  const std::string data = platform::ReadWholeFile(suite.path() / "DATA/Message.dat").value();
  EXPECT_EQ(data.substr(4 * 48, 48),
            PadCodeTextOf(std::string(10, ' ') + "ABC" + std::string(11, ' ')));
  EXPECT_EQ(data.substr(5 * 48, 48),
            PadCodeTextOf(tool::ToCp932(QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ    ")).value()));
}

// The keyboard alone: the line edited, Shift+Tab back over the lines above
// it to "右揃え", Return; then Tab over the lines below to the next button.
TEST_F(MsgEditFormTest, TheKeyboardAlignsTheLineEditedWhateverLinesItPasses) {
  tool::PressFocusedButtonsOnReturn();
  MsgEditForm& editor = Open();
  const QString first = editor.lineOf(0)->text();
  const QString second = editor.lineOf(1)->text();
  QLineEdit* third = editor.lineOf(2);
  Retype(third, QStringLiteral("ABC"));
  const auto type = [](Qt::Key key) { tool::testing::TypeKey(key); };
  for (int i = 0; i < 3; ++i)
    type(Qt::Key_Backtab);
  ASSERT_TRUE(editor.alignRightButton()->hasFocus());
  type(Qt::Key_Return);
  EXPECT_EQ(third->text(), QString(21, ' ') + "ABC");
  EXPECT_EQ(editor.lineOf(0)->text(), first);
  EXPECT_EQ(editor.lineOf(1)->text(), second);

  // Back in the line after the alignment; Tab on over the lines below, round
  // to the buttons again.
  ASSERT_TRUE(third->hasFocus());
  ASSERT_TRUE(tool::testing::TabTo(*editor.alignLeftButton()));
  type(Qt::Key_Return);
  EXPECT_EQ(third->text(), "ABC" + QString(21, ' '));
  EXPECT_EQ(editor.lineOf(0)->text(), first);
}

TEST_F(MsgEditFormTest, ThePadWritesIntoTheLineFromTheEditMenu) {
  MsgEditForm& editor = Open();
  QLineEdit* line = editor.lineOf(4);
  Retype(line, QStringLiteral("XY"));
  line->setCursorPosition(0);
  editor.editMenu()->popup(QPoint());
  editor.editMenu()->hide();
  EXPECT_TRUE(editor.characterEntry()->isEnabled());
  QTimer::singleShot(0, [] {
    auto* pad = dynamic_cast<CodeInForm*>(QApplication::activeModalWidget());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->text1()->text(), QStringLiteral("XY"));
    QTest::keyClick(pad->text1(), Qt::Key_Home);
    QTest::mouseClick(pad->singleButtons()[0], Qt::LeftButton);  // the 4BYTE code
    QTest::mouseClick(pad->command1(), Qt::LeftButton);
  });
  editor.characterEntry()->trigger();
  EXPECT_EQ(tool::ToCp932(line->text()), std::string("\x0B"
                                                     "X\x0F"
                                                     "Y"));
}

}  // namespace
}  // namespace vorlin
