/*
 * Checks the installer's setup window and the SetupFormLogic behind it: picking a folder, refusing
 * one, installing, the Return and Escape keys, the question asked before a second installation
 * takes over the menu entry, and folder names shown exactly as they are. The folder picker and the
 * question are scripted. Each call records what it was given and returns the next queued answer,
 * so a test queues its answers before acting and reads back what was asked. Each fixture starts
 * with a medium folder holding menu and setup files, and a logic that proposes home/qrm910 and
 * writes menu entries into applications.
 */
#include "installer/setup_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "installer/desktop_entry.h"
#include "installer/installation.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/qt/testing/message_box_answer.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace installer {
namespace {

namespace fs = std::filesystem;

// Returns the queued answers in order and records each start folder. A test must queue one answer
// for every PickFolder call it triggers, because the answer is taken from the front of the deque
// without checking.
class ScriptedPicker : public FolderPicker {
 public:
  std::optional<fs::path> PickFolder(const fs::path& start) override {
    starts.push_back(start);
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // A nullopt answer acts as a cancelled choice.
  std::deque<std::optional<fs::path>> answers;
  std::vector<fs::path> starts;
};

// Works like ScriptedPicker: the questions asked are recorded, and the answers are returned in
// queue order, one per Ask.
class ScriptedQuestion : public Question {
 public:
  Answer Ask(const std::string& text) override {
    asked.push_back(text);
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<Answer> answers;
  std::vector<std::string> asked;
};

class SetupFormTest : public ::testing::Test {
 protected:
  SetupFormTest() {
    // The installs below copy from this medium, and the tests check that menu arrives in the
    // target folder.
    dir.Write("medium/menu", "menu");
    dir.Write("medium/setup", "installer");
  }

  testing_support::TempDir dir;
  ScriptedPicker picker;
  ScriptedQuestion question;
  // Declared after dir, picker and question, which it is given, so those are constructed before it
  // and destroyed after it. Its proposal has an empty note.
  SetupFormLogic logic{
      dir / "medium", {dir / "home" / "qrm910", {}}, dir / "applications", picker, question};
};

TEST_F(SetupFormTest, ThePickedFolderIsUsedUnlessItIsInUse) {
  dir.MakeFolder("empty");
  dir.Write("home/letter.txt", "mine");
  // One answer per Browse call. The empty folder is taken as it is. home already holds letter.txt,
  // so the target becomes its qrm910 subfolder instead of home itself. nullopt cancels.
  picker.answers = {dir / "empty", dir / "home", std::nullopt};
  logic.Browse();
  // The picker opens at the proposed folder.
  EXPECT_EQ(picker.starts.front(), dir / "home" / "qrm910");
  EXPECT_EQ(logic.target(), (dir / "empty").string());
  logic.Browse();
  EXPECT_EQ(logic.target(), (dir / "home" / "qrm910").string());
  logic.Browse();  // cancelled
  EXPECT_EQ(logic.target(), (dir / "home" / "qrm910").string());
}

TEST_F(SetupFormTest, ARefusalStaysInTheWindowAndSuccessShowsTheNotes) {
  SetupForm form(logic);
  form.show();
  EXPECT_EQ(form.targetEdit()->text().toStdString(), (dir / "home" / "qrm910").string());
  // No label or button text may be cut short; this is checked again after each change of state.
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());

  form.targetEdit()->clear();
  // A comma makes the folder refused, and the problem label quotes the comma inside 「」.
  QTest::keyClicks(form.targetEdit(), QString::fromStdString((dir / "a,b").string()));
  QTest::mouseClick(form.installButton(), Qt::LeftButton);
  EXPECT_FALSE(form.showsNotes());
  EXPECT_TRUE(form.problemLabel()->isVisible());
  EXPECT_TRUE(form.problemLabel()->text().contains(QStringLiteral("「,」")));
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());

  form.targetEdit()->clear();
  QTest::keyClicks(form.targetEdit(), QString::fromStdString((dir / "pos").string()));
  QTest::mouseClick(form.installButton(), Qt::LeftButton);
  // On success the form switches to the notes, which mention dialout.
  ASSERT_TRUE(form.showsNotes()) << form.problemLabel()->text().toStdString();
  EXPECT_TRUE(fs::is_regular_file(dir / "pos" / "menu"));
  EXPECT_TRUE(form.notesView()->toPlainText().contains(QStringLiteral("dialout")));
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());
  QTest::mouseClick(form.closeButton(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}

// インストール is the default button: Return in the folder box presses it,
// for a refused folder as for one that installs.
TEST_F(SetupFormTest, ReturnInTheFolderBoxInstalls) {
  SetupForm form(logic);
  form.show();
  form.activateWindow();
  // Asserted because the default button and the focus are tested next; the test stops if the
  // window never becomes active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ASSERT_TRUE(form.installButton()->isDefault());
  form.targetEdit()->setFocus();
  const auto typeAndReturn = [&form](const fs::path& target) {
    // selectAll makes the typed path replace the previous one, so the second call does not append
    // to the first path.
    form.targetEdit()->selectAll();
    QTest::keyClicks(form.targetEdit(), QString::fromStdString(target.string()));
    QTest::keyClick(form.targetEdit(), Qt::Key_Return);
  };
  typeAndReturn(dir / "a,b");
  EXPECT_FALSE(form.showsNotes());
  EXPECT_TRUE(form.problemLabel()->text().contains(QStringLiteral("「,」")));
  typeAndReturn(dir / "pos");
  ASSERT_TRUE(form.showsNotes()) << form.problemLabel()->text().toStdString();
  EXPECT_TRUE(fs::is_regular_file(dir / "pos" / "menu"));
}

// Escape is the cancel button: it closes the window, installing nothing,
// wherever the focus is; after the installation it is 閉じる.
TEST_F(SetupFormTest, EscapeClosesTheWindowAsItsCancelButton) {
  // focus chooses the widget that holds the focus when Escape is pressed. installed says whether
  // to install first, and it is also what the last check expects of target/menu.
  struct Case {
    const char* where;
    QWidget* (*focus)(SetupForm&);
    bool installed;
    const char* folder;
  };
  const Case cases[] = {
      {"in the folder box", [](SetupForm& form) -> QWidget* { return form.targetEdit(); }, false,
       "box"},
      {"on インストール", [](SetupForm& form) -> QWidget* { return form.installButton(); }, false,
       "button"},
      {"on the notes", [](SetupForm& form) -> QWidget* { return form.notesView(); }, true, "notes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const fs::path target = dir / c.folder;
    // A new form for each case, in a folder of its own, so an install in one case cannot satisfy
    // another case's check.
    SetupForm form(logic);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.targetEdit()->selectAll();
    QTest::keyClicks(form.targetEdit(), QString::fromStdString(target.string()));
    if (c.installed) {
      QTest::mouseClick(form.installButton(), Qt::LeftButton);
      ASSERT_TRUE(form.showsNotes());
    }
    QWidget* focus = c.focus(form);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // Escape before installing leaves no menu file; after an install, the installed file stays.
    EXPECT_EQ(fs::exists(target / "menu"), c.installed);
  }
}

TEST_F(SetupFormTest, ASecondInstallationAsksBeforeTheMenuEntryIsTakenOver) {
  using Answer = Question::Answer;
  const fs::path applications = dir / "applications";
  const fs::path first = dir / "first";
  // A first install that takes over the menu entry, done without the form, so the logic meets an
  // earlier installation.
  ASSERT_TRUE(Install(dir / "medium", first, applications, MenuEntry::kTakeOver).done);

  // A refused folder is refused before anything is asked.
  logic.SetTarget((dir / "a,b").string());
  // The folder a,b is refused before any question, so nothing is asked and the answer queue is
  // never touched.
  logic.Install();
  EXPECT_TRUE(question.asked.empty());
  EXPECT_FALSE(logic.problem().empty());

  const fs::path second = dir / "second";
  logic.SetTarget(second.string());
  // Two answers for two Install calls. Cancel installs nothing. No installs but leaves the entry
  // with first, and the notes then name first.
  question.answers = {Answer::kCancel, Answer::kNo};
  logic.Install();
  ASSERT_EQ(question.asked.size(), 1u);
  EXPECT_EQ(question.asked[0], TakeOverQuestion(first, second));
  EXPECT_FALSE(logic.finished());
  EXPECT_FALSE(fs::exists(second)) << "cancelled: nothing installed";
  logic.Install();
  ASSERT_TRUE(logic.finished()) << logic.problem();
  EXPECT_TRUE(fs::is_regular_file(second / "menu"));
  EXPECT_EQ(EntryProgramFolder(applications), first);
  EXPECT_NE(logic.notes().find(first.string()), std::string::npos) << logic.notes();

  const fs::path third = dir / "third";
  // A second logic that proposes third. It shares question, so asked keeps growing and back()
  // holds its question.
  SetupFormLogic again{dir / "medium", {third, {}}, applications, picker, question};
  question.answers = {Answer::kYes};
  again.Install();
  ASSERT_TRUE(again.finished()) << again.problem();
  EXPECT_EQ(question.asked.back(), TakeOverQuestion(first, third));
  EXPECT_EQ(EntryProgramFolder(applications), third);
}

TEST_F(SetupFormTest, TheWindowSaysWhyTheDefaultFolderIsNotProposed) {
  // The note is only compared with what the label shows; the paths in it do not need to exist.
  const Proposal proposal = {dir / "home" / "qrm910",
                             "既定のインストール先「/home/zoë/.local/share/qrm910」にはインストー"
                             "ルできません。パスに、シフトJIS（コードページ932）で表せない文字が"
                             "含まれています。\n代わりに「/home/zoë/qrm910」を提案します。"};
  SetupFormLogic proposed{dir / "medium", proposal, dir / "applications", picker, question};
  SetupForm form(proposed);
  form.show();
  EXPECT_TRUE(form.noticeLabel()->isVisible());
  EXPECT_EQ(form.noticeLabel()->text().toStdString(), proposal.note);
  EXPECT_EQ(form.targetEdit()->text().toStdString(), proposal.folder.string());
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());

  SetupForm usual(logic);
  usual.show();
  // With an empty note, the notice label stays hidden.
  EXPECT_FALSE(usual.noticeLabel()->isVisible());
}

// A folder named with a tag shows whole in the notice and in the refusal,
// the tag kept and nothing struck through, bold or underlined.
TEST_F(SetupFormTest, TheNoticeAndTheRefusalShowFolderNamesAsTheyAre) {
  // Each tag goes into folder names. The shown text must equal the logic's string with the tag
  // still in it, not taken as markup.
  for (const char* tag : tool::testing::kMarkupTags) {
    SCOPED_TRACE(tag);
    // The default folder lies where code page 932 cannot name it.
    const testing_support::ScopedEnv dataHome("XDG_DATA_HOME",
                                              (dir / (std::string(tag) + "zoë")).string());
    const testing_support::ScopedEnv home("HOME", (dir / "home").string());
    // ProposeTarget runs while both variables are set. Its note must contain the tag, which is
    // asserted before the window is checked.
    SetupFormLogic proposed{dir / "medium", ProposeTarget(dir / "medium"), dir / "applications",
                            picker, question};
    ASSERT_NE(proposed.notice().find(tag), std::string::npos) << proposed.notice();
    SetupForm form(proposed);
    form.show();
    EXPECT_EQ(tool::testing::ShownText(*form.noticeLabel()).toStdString(), proposed.notice());

    const fs::path used = dir / (std::string(tag) + "shop");
    // letter.txt makes the typed folder one already in use, so Install refuses it and the problem
    // names that folder.
    dir.Write(std::string(tag) + "shop/letter.txt", "mine");
    form.targetEdit()->selectAll();
    QTest::keyClicks(form.targetEdit(), QString::fromStdString(used.string()));
    QTest::mouseClick(form.installButton(), Qt::LeftButton);
    ASSERT_NE(proposed.problem().find(used.string()), std::string::npos) << proposed.problem();
    EXPECT_EQ(tool::testing::ShownText(*form.problemLabel()).toStdString(), proposed.problem());
  }
}

// The question about an earlier installation's folder names the folders
// whole, in a box whose default is キャンセル.
TEST_F(SetupFormTest, TheTakeOverQuestionShowsFolderNamesAsTheyAre) {
  for (const char* tag : tool::testing::kMarkupTags) {
    SCOPED_TRACE(tag);
    const std::string text =
        TakeOverQuestion(dir / (std::string(tag) + "first"), dir / (std::string(tag) + "second"));
    tool::testing::ShownBox shown;
    // The next box is answered No. shown receives what the box displayed, compared below with the
    // question text and with Cancel as the default button.
    tool::testing::AnswerNextBox(QMessageBox::No, shown);
    EXPECT_EQ(QtQuestion().Ask(text), Question::Answer::kNo);
    EXPECT_EQ(shown.text.toStdString(), text);
    EXPECT_EQ(shown.defaultButton, QMessageBox::Cancel);
  }
}

}  // namespace
}  // namespace installer
