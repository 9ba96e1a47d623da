#include "installer/setup_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "platform/testing/temp_dir.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace installer {
namespace {

namespace fs = std::filesystem;

class ScriptedPicker : public FolderPicker {
 public:
  std::optional<fs::path> PickFolder(const fs::path& start) override {
    starts.push_back(start);
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<fs::path>> answers;
  std::vector<fs::path> starts;
};

class SetupFormTest : public ::testing::Test {
 protected:
  SetupFormTest() {
    dir.Write("medium/menu", "menu");
    dir.Write("medium/setup", "installer");
  }

  testing_support::TempDir dir;
  ScriptedPicker picker;
  SetupFormLogic logic{dir / "medium", dir / "home" / "qrm910", dir / "applications", picker};
};

TEST_F(SetupFormTest, ThePickedFolderIsUsedUnlessItIsInUse) {
  dir.MakeFolder("empty");
  dir.Write("home/letter.txt", "mine");
  picker.answers = {dir / "empty", dir / "home", std::nullopt};
  logic.Browse();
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
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());

  form.targetEdit()->clear();
  QTest::keyClicks(form.targetEdit(), QString::fromStdString((dir / "a,b").string()));
  QTest::mouseClick(form.installButton(), Qt::LeftButton);
  EXPECT_FALSE(form.showsNotes());
  EXPECT_TRUE(form.problemLabel()->isVisible());
  EXPECT_TRUE(form.problemLabel()->text().contains(QStringLiteral("「,」")));
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());

  form.targetEdit()->clear();
  QTest::keyClicks(form.targetEdit(), QString::fromStdString((dir / "pos").string()));
  QTest::mouseClick(form.installButton(), Qt::LeftButton);
  ASSERT_TRUE(form.showsNotes()) << form.problemLabel()->text().toStdString();
  EXPECT_TRUE(fs::is_regular_file(dir / "pos" / "menu"));
  EXPECT_TRUE(form.notesView()->toPlainText().contains(QStringLiteral("dialout")));
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());
  QTest::mouseClick(form.closeButton(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace installer
