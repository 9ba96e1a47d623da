#include "vorlin/screens/pad/code_in_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "data/testing/register_data.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/picture_button.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"
#include "vorlin/records/vorlin_session.h"
#include "vorlin/screens/pad/pad_layout.h"

namespace vorlin {
namespace {

using tool::FromCp932;

// A character typed on a keyboard that has it (QTest types ASCII only).
void TypeCharacter(QWidget* widget, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

// The pad on the installation's Code.ini and catalogue.
class CodeInFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_data::InstallDecodedIniFiles(app_.path());
    session_.padCodes = LoadCodeTables(session_.catalogue().ini());
  }

  std::unique_ptr<CodeInForm> Show(std::string_view line, int maxLength) {
    auto form = std::make_unique<CodeInForm>(session_.padCodes, session_.catalogue(), ui_);
    form->SetTextMaxLength(maxLength);
    form->SetPadCodeText(PadCodeTextOf(line));
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }

  // The button of a special character.
  static tool::PictureButton* ButtonOf(const CodeInForm& form, int32_t code) {
    const CodeTables& tables = form.pad().tables();
    for (std::size_t i = 0; i < tables.single.size(); ++i) {
      if (tables.single[i].code == code)
        return form.singleButtons()[i];
    }
    for (std::size_t i = 0; i < tables.wide.size(); ++i) {
      if (tables.wide[i].code == code)
        return form.doubleButtons()[i];
    }
    return nullptr;
  }

  tool::testing::ProgramFolder app_;
  tool::testing::ScriptedUi ui_;
  VorlinSession session_{app_.paths(), ui_};
};

TEST_F(CodeInFormTest, IsBuiltFromTheCatalogueAndTheCodeTables) {
  const auto form = Show("", 24);
  EXPECT_TRUE(form->isModal());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("特殊文字入力"));
  EXPECT_EQ(form->label(1)->text(), QStringLiteral("パソコンでの表示"));
  EXPECT_EQ(form->label(2)->text(), QStringLiteral("レジスタでの印字"));
  EXPECT_TRUE(form->label(6)->text().startsWith(QStringLiteral("ＯＫで入力を確定します。")));
  EXPECT_EQ(form->command1()->text(), QStringLiteral("OK"));
  EXPECT_EQ(form->command2()->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(form->text1()->geometry(), QRect(8, 24, 385, 22));
  ASSERT_EQ(form->singleButtons().size(), 20u);
  ASSERT_EQ(form->doubleButtons().size(), 20u);
  for (const tool::PictureButton* button : form->singleButtons())
    EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(form->singleButtons()[0]->geometry(), QRect(8, 116, 25, 25));
  EXPECT_EQ(form->doubleButtons()[16]->geometry(), QRect(8, 175, 30, 26));
  EXPECT_EQ(form->singleButtons()[0]->iconSize(), QSize(16, 16));
  EXPECT_EQ(form->doubleButtons()[0]->iconSize(), QSize(24, 24));
  const PadLayout layout = LayOutPad(session_.padCodes);
  EXPECT_EQ(form->height(), layout.height / 15);
  EXPECT_EQ(form->label(3)->y(), layout.labels[0].top / 15);
}

TEST_F(CodeInFormTest, ShowsTheLineAndGivesItBackOnOk) {
  const std::string line =
      "A\xFA\x93"
      "B";  // 0xFA93 is the register's 0xED76
  const auto form = Show(line, 24);
  EXPECT_EQ(form->text1()->text(), FromCp932(line));
  EXPECT_EQ(form->text1()->cursorPosition(), 3);
  EXPECT_TRUE(form->text1()->hasFocus());
  EXPECT_FALSE(form->text1()->hasSelectedText());
  ASSERT_EQ(form->pad().cells().size(), 4u);
  EXPECT_EQ(form->pad().cells()[2].picture, "SJED76.BMP");
  QTest::mouseClick(form->command1(), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->accepted());
  EXPECT_EQ(form->resultText(), line);
}

TEST_F(CodeInFormTest, KeysEditTheLineThroughThePad) {
  const auto form = Show("", 24);
  QLineEdit* text1 = form->text1();
  QTest::keyClicks(text1, "ab");
  EXPECT_EQ(form->pad().Text(), "ab");
  QTest::keyClick(text1, Qt::Key_Backspace);
  EXPECT_EQ(form->pad().Text(), "a");
  // Ctrl+V types its control character, a special character with a picture.
  QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->pad().Text(), "a\x16");
  EXPECT_EQ(form->pad().cells()[2].picture, "SP022.BMP");
  QTest::keyClick(text1, Qt::Key_Home);
  QTest::keyClick(text1, Qt::Key_Delete);
  EXPECT_EQ(form->pad().Text(), "\x16");
  EXPECT_EQ(text1->text(), QString(QChar(0x16)));
  // A double-byte character from the keyboard, and one code page 932 lacks.
  QTest::keyClick(text1, Qt::Key_End);
  TypeCharacter(text1, QStringLiteral("あ"));
  TypeCharacter(text1, QStringLiteral("ą"));
  EXPECT_EQ(form->pad().Text(), "\x16\x82\xA0");
  EXPECT_EQ(ui_.beeps(), 1);
  // Enter changes nothing; the arrows move the grid's cursor with the caret.
  QTest::keyClick(text1, Qt::Key_Return);
  EXPECT_EQ(form->pad().Text(), "\x16\x82\xA0");
  EXPECT_EQ(form->pad().currentColumn(), 2);
  QTest::keyClick(text1, Qt::Key_Left);
  EXPECT_EQ(text1->cursorPosition(), 1);
  EXPECT_EQ(form->pad().currentColumn(), 1);
}

TEST_F(CodeInFormTest, PictureButtonsInsertSpecialCharacters) {
  const auto form = Show("XY", 24);
  QTest::keyClick(form->text1(), Qt::Key_Home);
  QTest::mouseClick(ButtonOf(*form, 0x0B), Qt::LeftButton);  // the 4BYTE code
  EXPECT_EQ(form->pad().Text(),
            "\x0B"
            "X\x0F"
            "Y");
  EXPECT_EQ(form->text1()->cursorPosition(), 3);
  QTest::mouseClick(ButtonOf(*form, 0xED94), Qt::LeftButton);  // a double-byte code
  EXPECT_EQ(form->pad().Text(),
            "\x0B"
            "X\x0F\xFA\xB0"
            "Y");
  EXPECT_EQ(form->pad().cells()[4].picture, "SJED94.BMP");
  EXPECT_EQ(form->pad().cells()[4].width, 412);
  EXPECT_EQ(form->text1()->text().size(), 5);
  QTest::mouseClick(form->command2(), Qt::LeftButton);
  EXPECT_FALSE(form->accepted());
}

// The picture buttons are controls: Tab reaches them, and space and Return
// press the one with the focus.
TEST_F(CodeInFormTest, SpaceAndReturnPressThePictureButtonWithTheFocus) {
  tool::PressFocusedButtonsOnReturn();
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    const auto form = Show("XY", 24);
    tool::PictureButton* button = ButtonOf(*form, 0x10);
    ASSERT_TRUE(tool::testing::TabTo(*button));
    tool::testing::TypeKey(key);
    EXPECT_EQ(form->pad().Text(), "XY");
    EXPECT_TRUE(form->isVisible()) << "the pad stays open";
    EXPECT_TRUE(form->text1()->hasFocus());
  }
}

TEST_F(CodeInFormTest, OpeningThePadAsTheEditorsDo) {
  // OK after typing hands the line back; Cancel and the close box hand nothing.
  QTimer::singleShot(0, [] {
    auto* form = dynamic_cast<CodeInForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form->text1(), "C");
    QTest::mouseClick(form->command1(), Qt::LeftButton);
  });
  EXPECT_EQ(OpenCharacterPad(session_, nullptr, PadCodeTextOf("AB"), 3),
            std::optional<std::string>("ABC"));

  QTimer::singleShot(0, [] {
    auto* form = dynamic_cast<CodeInForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form->text1(), "C");
    QTest::mouseClick(form->command2(), Qt::LeftButton);
  });
  EXPECT_EQ(OpenCharacterPad(session_, nullptr, PadCodeTextOf("AB"), 3), std::nullopt);

  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(OpenCharacterPad(session_, nullptr, PadCodeTextOf("AB"), 3), std::nullopt);
}

}  // namespace
}  // namespace vorlin
