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
#include <map>
#include <vector>

#include "platform/files.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/picture_button.h"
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

  // Prepares the header screen, names the home card as the place to go back to, hands the
  // navigator over to the message editor and waits until its window is active, since the keyboard
  // steps below need the focus inside it.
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
    // Replaces the text the way typing does: the line is selected and deleted, then each character
    // is sent as a key press carrying that text, so it passes through the editor's key filter
    // instead of being set directly.
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    for (const QChar character : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(line, &press);
    }
  }
  // A line shown on a ground of its own, not the one every box has.
  static bool Marked(const QLineEdit& line) {
    // Only the current line is painted with a base colour that differs from the application
    // palette's base for that widget.
    return line.palette().color(QPalette::Base) !=
           QApplication::palette(&line).color(QPalette::Base);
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
  // "ABC" is 3 of the line's 24 bytes; centring splits the 21 blanks as 10 in front and 11 behind.
  Retype(line, QStringLiteral("ABC"));
  EXPECT_EQ(line->text(), QStringLiteral("ABC"));
  QTest::mouseClick(editor.alignCenterButton(), Qt::LeftButton);
  EXPECT_EQ(line->text(), QString(10, ' ') + "ABC" + QString(11, ' '));
  // After a button click the focus goes back to the current line with its whole text selected.
  EXPECT_TRUE(line->hasFocus());
  EXPECT_EQ(line->selectedText(), line->text());  // the line has the focus again

  QLineEdit* wide = editor.lineOf(5);
  // Ten double-byte characters take 20 of the 24 bytes, so right alignment puts 4 blanks in front
  // and left alignment 4 behind.
  Retype(wide, QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ"));
  QTest::mouseClick(editor.alignRightButton(), Qt::LeftButton);
  EXPECT_EQ(wide->text(), QStringLiteral("    ＡＢＣＤＥＦＧＨＩＪ"));
  QTest::mouseClick(editor.alignLeftButton(), Qt::LeftButton);
  EXPECT_EQ(wide->text(), QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ    "));

  // A full line takes no more.
  wide->setCursorPosition(wide->text().size());
  // The line is already full at 24 bytes, so Z is refused with one beep.
  QTest::keyClick(wide, Qt::Key_Z);
  EXPECT_EQ(wide->text(), QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ    "));
  EXPECT_EQ(suite.ui.beeps(), 1);

  // Apply writes Message.dat as hex text, 48 characters (24 bytes) a line, so line j starts at 48
  // × j.
  QTest::mouseClick(editor.applyButton(), Qt::LeftButton);
  const std::string data = platform::ReadWholeFile(suite.path() / "DATA/Message.dat").value();
  EXPECT_EQ(data.substr(4 * 48, 48),
            PadCodeTextOf(std::string(10, ' ') + "ABC" + std::string(11, ' ')));
  EXPECT_EQ(data.substr(5 * 48, 48),
            PadCodeTextOf(tool::ToCp932(QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ    ")).value()));
}

// The buttons and Ctrl+L, Ctrl+E and Ctrl+R align the current line: the line
// that last had the focus, typed in or not, reached by Tab or a click. It is
// the one line shown on the marked ground, whatever has the focus.
TEST_F(MsgEditFormTest, TheAlignmentActsOnTheLineLastFocusedWhichIsMarked) {
  // Return must press the focused button for the last case, which ends on a button reached by
  // Shift+Tab.
  tool::PressFocusedButtonsOnReturn();
  enum class Do {
    kClick,
    kType,
    kTab,
    kBacktab,
    kLeft,
    kCenter,
    kRight,
    kReturn,
    kCtrlL,
    kCtrlE,
    kCtrlR
  };
  // line is read only by kClick and text only by kType.
  struct Step {
    Do what;
    int line = 0;    // kClick
    QString text{};  // kType
  };
  const QString tel = QStringLiteral("TEL 03-5555-0123");
  const QString welcome = QStringLiteral("いらっしゃいませ");
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::map<int, QString> lines;  // the texts expected, by field
    int current;                   // the marked line
  };
  const std::vector<Case> cases = {
      {"typed, aligned, Tab on untyped, the button",
       {{Do::kClick, 2}, {Do::kType, 0, "ABC"}, {Do::kCtrlR}, {Do::kTab}, {Do::kLeft}},
       {{2, QString(21, ' ') + "ABC"}, {3, tel + QString(8, ' ')}},
       3},
      {"typed, Tab on, the shortcut",
       {{Do::kClick, 2}, {Do::kType, 0, "ABC"}, {Do::kTab}, {Do::kCtrlR}},
       {{2, "ABC"}, {3, QString(8, ' ') + tel}},
       3},
      {"clicked into without typing, the button",
       {{Do::kClick, 3}, {Do::kRight}},
       {{3, QString(8, ' ') + tel}},
       3},
      {"typed, another clicked into, the shortcut",
       {{Do::kClick, 2}, {Do::kType, 0, "ABC"}, {Do::kClick, 3}, {Do::kCtrlL}},
       {{2, "ABC"}, {3, tel + QString(8, ' ')}},
       3},
      {"typed, Tab on to Apply, the shortcut",
       {{Do::kClick, 5}, {Do::kType, 0, "XY"}, {Do::kTab}, {Do::kCtrlE}},
       {{5, QString(11, ' ') + "XY" + QString(11, ' ')}},
       5},
      {"typed, Shift+Tab back over the lines above to the button, Return",
       {{Do::kClick, 2},
        {Do::kType, 0, "ABC"},
        {Do::kBacktab},
        {Do::kBacktab},
        {Do::kBacktab},
        {Do::kReturn}},
       {{0, QString(8, ' ') + welcome}, {2, "ABC"}},
       0},
  };
  for (const Case& c : cases) {
    // Each case opens the editor again before running its steps.
    MsgEditForm& editor = Open();
    for (const Step& step : c.steps) {
      switch (step.what) {
        case Do::kClick:
          QTest::mouseClick(editor.lineOf(step.line), Qt::LeftButton);
          break;
        case Do::kType: {
          // Typing goes into whatever line has the focus, and the case stops if the focus is not
          // in a line.
          auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
          ASSERT_NE(line, nullptr) << c.name;
          Retype(line, step.text);
          break;
        }
        case Do::kTab:
          tool::testing::TypeKey(Qt::Key_Tab);
          break;
        case Do::kBacktab:
          tool::testing::TypeKey(Qt::Key_Backtab);
          break;
        case Do::kLeft:
          QTest::mouseClick(editor.alignLeftButton(), Qt::LeftButton);
          break;
        case Do::kCenter:
          QTest::mouseClick(editor.alignCenterButton(), Qt::LeftButton);
          break;
        case Do::kRight:
          QTest::mouseClick(editor.alignRightButton(), Qt::LeftButton);
          break;
        case Do::kReturn:
          tool::testing::TypeKey(Qt::Key_Return);
          break;
        case Do::kCtrlL:
          tool::testing::TypeKey(Qt::Key_L, Qt::ControlModifier);
          break;
        case Do::kCtrlE:
          tool::testing::TypeKey(Qt::Key_E, Qt::ControlModifier);
          break;
        case Do::kCtrlR:
          tool::testing::TypeKey(Qt::Key_R, Qt::ControlModifier);
          break;
      }
    }
    // Only the lines a case lists are checked; the others are left as they are.
    for (const auto& [field, text] : c.lines)
      EXPECT_EQ(editor.lineOf(field)->text().toStdString(), text.toStdString())
          << c.name << ": line " << field;
    // Exactly one of the six lines must be marked, the current one.
    std::vector<int> marked;
    for (int field = 0; field < 6; ++field) {
      if (Marked(*editor.lineOf(field)))
        marked.push_back(field);
    }
    EXPECT_EQ(marked, std::vector<int>{c.current}) << c.name;
    // The line aligned has the focus, its whole text selected.
    QLineEdit* current = editor.lineOf(c.current);
    EXPECT_TRUE(current->hasFocus()) << c.name;
    EXPECT_EQ(current->selectedText(), current->text()) << c.name;
  }
}

// Each alignment button names its shortcut.
TEST_F(MsgEditFormTest, TheAlignmentButtonsNameTheirShortcuts) {
  MsgEditForm& editor = Open();
  EXPECT_TRUE(editor.alignLeftButton()->toolTip().contains(QStringLiteral("Ctrl+L")));
  EXPECT_TRUE(editor.alignCenterButton()->toolTip().contains(QStringLiteral("Ctrl+E")));
  EXPECT_TRUE(editor.alignRightButton()->toolTip().contains(QStringLiteral("Ctrl+R")));
}

TEST_F(MsgEditFormTest, ThePadWritesIntoTheLineFromTheEditMenu) {
  MsgEditForm& editor = Open();
  QLineEdit* line = editor.lineOf(4);
  Retype(line, QStringLiteral("XY"));
  line->setCursorPosition(0);
  // Popping the Edit menu up and hiding it runs its opening handler, which enables the character
  // entry for a text line.
  editor.editMenu()->popup(QPoint());
  editor.editMenu()->hide();
  EXPECT_TRUE(editor.characterEntry()->isEnabled());
  // The pad is modal, so its steps are queued on a zero timer and run inside the modal loop that
  // trigger starts.
  QTimer::singleShot(0, [] {
    auto* pad = dynamic_cast<CodeInForm*>(QApplication::activeModalWidget());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->text1()->text(), QStringLiteral("XY"));
    // Home puts the pad's cursor at the start, the first single button inserts its code there, and
    // command1 confirms.
    QTest::keyClick(pad->text1(), Qt::Key_Home);
    QTest::mouseClick(pad->singleButtons()[0], Qt::LeftButton);  // the 4BYTE code
    QTest::mouseClick(pad->command1(), Qt::LeftButton);
  });
  editor.characterEntry()->trigger();
  // The line is compared as code page 932 bytes, since what the pad wrote includes control bytes
  // that the QString holds only as characters.
  EXPECT_EQ(tool::ToCp932(line->text()), std::string("\x0B"
                                                     "X\x0F"
                                                     "Y"));
}

}  // namespace
}  // namespace vorlin
