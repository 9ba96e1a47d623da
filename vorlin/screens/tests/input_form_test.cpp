// The new-code entry and its confirmation, and the about box.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tool_common/fixed_text.h"
#include "tool_common/qt/cp932_qstring.h"
#include "vorlin/screens/about_form.h"
#include "vorlin/screens/input_form.h"
#include "vorlin/screens/testing/screen_test.h"

namespace vorlin {
namespace {

using tool::Answer;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
using Outcome = InputFormLogic::Outcome;

// On the screen "PLU Item" (key field 0: codes 1 to 9999) with the initial PLUs (101 ... 801).
class InputFormTest : public testing::LogicTest {
 protected:
  // The fixture loads the initial PLU and Department records before opening the screen, so the
  // range and taken checks below run against codes already in the store.
  InputFormTest() {
    suite.OpenInitialValues({"PLU", "Department"});
    Open("PLU List", "PLU Item");
  }

  // Reopens on another list and screen by preparing it, naming the navigator's current item after
  // the screen and reloading field definitions, texts and the record count; the department test
  // uses this to leave "PLU Item".
  void Open(std::string_view list, std::string_view screen) {
    suite.PrepareScreen(list, screen);
    VorlinSession& session = *suite.session;
    navigator.state().currentItemName = ItemNameOf(screen);
    session.tables.LoadFieldDefs(screen, 1);
    session.tables.LoadFieldTexts(screen);
    session.store.CountRecords(0);
  }

  // Builds the OK-only warning the logic is expected to raise, with text and title passed through
  // FixedText so they compare in the logic's own encoding.
  MessageBox Warning(std::string_view text, std::string_view title) const {
    return {FixedText(text), FixedText(title), MessageButtons::kOk, MessageIcon::kWarning};
  }
};

TEST_F(InputFormTest, TheEntryTakesItsLengthFromTheFirstFieldsMaximumWrittenOut) {
  const InputFormLogic logic(navigator);
  // The first field's maximum 9999 written out has four characters, so the entry takes four.
  EXPECT_EQ(logic.MaxLength(), 4);  // 9999
  EXPECT_EQ(logic.Label(), FixedText("コード："));
  // A -1 in the navigator state means no code has been entered yet.
  EXPECT_EQ(navigator.state().enteredCode, -1);
  std::vector<FieldDef>& defs = suite.session->tables.fieldDefs;
  struct Case {
    double maxValue;
    int length;
  };
  // Six-digit codes and longer take their every digit, never "1e+05".
  for (const Case c :
       {Case{100000, 6}, Case{999999, 6}, Case{1e7, 8}, Case{99.5, 4}, Case{-5, 2}}) {
    // The length counts the characters of the maximum written in full: 100000 gives 6 and 1e7
    // gives "10000000", 8, while 99.5 gives 4 and -5 gives 2, so a point or sign counts too.
    defs[0].maxValue = c.maxValue;
    EXPECT_EQ(InputFormLogic(navigator).MaxLength(), c.length) << c.maxValue;
  }
  // Field definition 0 gives the length whichever field is the key.
  defs[0].maxValue = 9999;
  // Moving the key flag from field 0 to field 2, whose range is 1 to 99, leaves the length at 4,
  // so definition 0 alone sets it.
  defs[0].keyFlag = 0;
  defs[2].keyFlag = 1;  // department 1 to 99
  EXPECT_EQ(InputFormLogic(navigator).MaxLength(), 4);
  // With no definitions at all the length is 0, which the entry reads as unlimited.
  defs.clear();
  EXPECT_EQ(InputFormLogic(navigator).MaxLength(), 0) << "no field: no limit";
}

TEST_F(InputFormTest, RefusesCodesOutOfRangeZeroAndTakenWithAWarning) {
  const MessageBox outOfRange = Warning("入力されたコードは範囲外です。", "ＰＬＵの登録");
  const MessageBox taken =
      Warning("このコードは既に登録されています。別のコードを入力してください。", "ＰＬＵの登録");
  struct Case {
    const char* typed;
    Outcome outcome;
    std::optional<MessageBox> warning;
    const char* shown;  // the box's text afterwards
  };
  // Empty text gives kEmpty with no box; "0", "-0", "+", "-5" and "10000" (above 9999) are refused
  // as out of range and stay as typed, while taken and accepted codes are rewritten to the number
  // read, so "0801" becomes 801 and is taken, "12-3" stops reading at the second sign and gives
  // 12, and "+007" gives 7.
  const Case cases[] = {
      {"", Outcome::kEmpty, std::nullopt, ""},
      {"0", Outcome::kRefused, outOfRange, "0"},
      {"-0", Outcome::kRefused, outOfRange, "-0"},
      {"+", Outcome::kRefused, outOfRange, "+"},
      {"10000", Outcome::kRefused, outOfRange, "10000"},
      {"-5", Outcome::kRefused, outOfRange, "-5"},
      {"101", Outcome::kRefused, taken, "101"},
      {"0801", Outcome::kRefused, taken, "801"},
      {"12-3", Outcome::kAccepted, std::nullopt, "12"},
      {"+007", Outcome::kAccepted, std::nullopt, "7"},
      {"9999", Outcome::kAccepted, std::nullopt, "9999"},
      {"1", Outcome::kAccepted, std::nullopt, "1"},
  };
  for (const Case& c : cases) {
    // Clearing the recorded calls leaves each case's message list holding only its own warning.
    suite.ui.ClearCalls();
    InputFormLogic logic(navigator);
    std::string text = c.typed;
    EXPECT_EQ(logic.Ok(text), c.outcome) << c.typed;
    EXPECT_EQ(text, c.shown) << c.typed;
    EXPECT_EQ(suite.ui.messages(),
              c.warning ? std::vector<MessageBox>{*c.warning} : std::vector<MessageBox>{})
        << c.typed;
    // On acceptance both the logic and the navigator state hold the number read; otherwise the
    // logic has no code and the state keeps -1.
    if (c.outcome == Outcome::kAccepted) {
      EXPECT_EQ(logic.enteredCode(), std::stod(c.shown));
      EXPECT_EQ(navigator.state().enteredCode, std::stod(c.shown));
    } else {
      EXPECT_EQ(logic.enteredCode(), std::nullopt);
      EXPECT_EQ(navigator.state().enteredCode, -1);
    }
  }
}

TEST_F(InputFormTest, OtherItemsTitleTheirBoxesAsNewRecords) {
  // Department 5 is an initial record, so "5" is refused as taken, and for this item the box is
  // titled 新規登録 instead of the PLU title.
  Open("Department List", "Department Item");
  InputFormLogic logic(navigator);
  std::string text = "5";
  EXPECT_EQ(logic.Ok(text), Outcome::kRefused);
  EXPECT_EQ(
      suite.ui.messages().back(),
      Warning("このコードは既に登録されています。別のコードを入力してください。", "新規登録"));
}

TEST_F(InputFormTest, TheKeyFilterTakesDigitsSignsEnterAndBackspace) {
  const InputFormLogic logic(navigator);
  // 13 and 8 are the Enter and Backspace character codes.
  for (const int key : {int{'0'}, int{'9'}, int{'+'}, int{'-'}, 13, 8})
    EXPECT_TRUE(logic.KeyAllowed(key)) << key;
  suite.ui.ClearCalls();
  for (const int key : {int{'a'}, int{'.'}, int{' '}, 22, 3, 0x82A0})
    EXPECT_FALSE(logic.KeyAllowed(key)) << key;
  // Each of the six refused keys beeps once; the calls were cleared after the allowed keys, so
  // only these are counted.
  EXPECT_EQ(suite.ui.beeps(), 6);
}

TEST_F(InputFormTest, AskNewCodeConfirmsTheCode) {
  const MessageBox confirmation{FixedText("ＰＬＵコード [7] を新規登録します。よろしいですか？"),
                                FixedText("ＰＬＵの登録"), MessageButtons::kOkCancel,
                                MessageIcon::kNone};
  // The queued code stands for what the entry window returns, and the queued answer for the
  // confirmation's button.
  navigator.QueueNewCode(7);
  suite.ui.QueueAnswer(Answer::kOk);
  // OK gives 1, opens the entry with the PLU title and stores the code 7 in the state.
  EXPECT_EQ(AskNewCode(navigator), 1);
  EXPECT_EQ(navigator.newCodeTitles(), std::vector<std::string>{FixedText("ＰＬＵの登録")});
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{confirmation});
  EXPECT_EQ(navigator.state().enteredCode, 7);

  navigator.QueueNewCode(7);
  suite.ui.QueueAnswer(Answer::kCancel);
  // Cancel gives 2 but leaves the entered code in the state.
  EXPECT_EQ(AskNewCode(navigator), 2);
  EXPECT_EQ(navigator.state().enteredCode, 7) << "the code stays, the answer is Cancel";

  suite.ui.ClearCalls();
  // An entry that returns nothing or -1 gives 2 with no confirmation asked.
  navigator.QueueNewCode(std::nullopt);
  EXPECT_EQ(AskNewCode(navigator), 2);
  navigator.QueueNewCode(-1);  // cannot be told from a cancel
  EXPECT_EQ(AskNewCode(navigator), 2);
  EXPECT_TRUE(suite.ui.messages().empty()) << "no confirmation after a cancel";

  // Under another item name the question loses its item prefix and takes the generic title, and
  // closing the box counts as a refusal, giving 2.
  navigator.state().currentItemName = "Clerk";
  navigator.QueueNewCode(12);
  suite.ui.QueueClose();
  EXPECT_EQ(AskNewCode(navigator), 2);
  EXPECT_EQ(suite.ui.messages().back().text,
            FixedText("コード [12] を新規登録します。よろしいですか？"));
  EXPECT_EQ(suite.ui.messages().back().title, FixedText("新規登録"));
}

TEST_F(InputFormTest, TheWindowFiltersTypingAndClosesOnAnAcceptedCode) {
  InputForm form(navigator, FixedText("ＰＬＵの登録"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ＰＬＵの登録"));
  EXPECT_EQ(form.label1()->text(), QStringLiteral("コード："));
  EXPECT_EQ(form.text1()->maxLength(), 4);
  EXPECT_EQ(form.command2()->text(), QStringLiteral("キャンセル"));
  form.show();
  // 'a', 'x', the Ctrl+V paste and the committed full-width 2 are each refused with a beep, four
  // in all, leaving "10".
  QTest::keyClicks(form.text1(), QStringLiteral("a1x0"));
  QTest::keyClick(form.text1(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.text1()->text(), QStringLiteral("10"));
  QInputMethodEvent ime;
  ime.setCommitString(QStringLiteral("２"));
  QCoreApplication::sendEvent(form.text1(), &ime);
  EXPECT_EQ(form.text1()->text(), QStringLiteral("10"));
  EXPECT_EQ(suite.ui.beeps(), 4);

  // "+101" is rewritten to 101 and refused as taken: the window stays shown and its result stays
  // Rejected.
  form.text1()->setText(QStringLiteral("+101"));
  QTest::mouseClick(form.command1(), Qt::LeftButton);
  EXPECT_EQ(form.text1()->text(), QStringLiteral("101"));
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_TRUE(form.isVisible());
  form.text1()->setText(QStringLiteral("+007"));
  // Return accepts "+007": the window closes as Accepted and holds the code 7.
  QTest::keyClick(form.text1(), Qt::Key_Return);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.enteredCode(), 7);
}

TEST_F(InputFormTest, TheWindowTakesEveryDigitOfASixDigitRange) {
  // With a maximum of 999999 the entry takes six characters, so the seventh digit typed is
  // dropped.
  suite.session->tables.fieldDefs[0].maxValue = 999999;
  InputForm form(navigator, "t");
  form.show();
  QTest::keyClicks(form.text1(), QStringLiteral("1234567"));
  EXPECT_EQ(form.text1()->text(), QStringLiteral("123456"));
}

TEST_F(InputFormTest, EscapeCancelsTheEntry) {
  InputForm form(navigator, "t");
  form.show();
  form.text1()->setText(QStringLiteral("7"));
  // Escape closes the entry as Rejected with no code kept.
  QTest::keyClick(form.text1(), Qt::Key_Escape);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.enteredCode(), std::nullopt);
}

TEST_F(InputFormTest, TheAboutBoxShowsTheCatalogueLinesEmptyWhereMissing) {
  const AboutForm about(suite.session->catalogue());
  EXPECT_EQ(about.label1()->text(), QStringLiteral("QR-M910 レジ設定ツール ヴォルリン"));
  EXPECT_EQ(about.label3()->text(), QStringLiteral("バージョン 1.0"));
  EXPECT_EQ(about.windowTitle(), QStringLiteral("ヴォルリン"));

  // An empty program folder gives a catalogue without these lines: the labels come out empty,
  // while the button and title fall back to fixed English texts.
  tool::testing::ProgramFolder empty;
  const tool::TextCatalogue none(tool::IniText(empty.path(), 1100), tool::kVorlinProfile);
  const AboutForm bare(none);
  for (const QLabel* label : {bare.label1(), bare.label3(), bare.label2()})
    EXPECT_TRUE(label->text().isEmpty());
  EXPECT_EQ(bare.command1()->text(), QStringLiteral("OK"));
  EXPECT_EQ(bare.windowTitle(), QStringLiteral("Vorlin"));
}

}  // namespace
}  // namespace vorlin
