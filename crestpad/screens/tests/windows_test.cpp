// The logo maker's windows on the staged installation: their texts shown
// whole, the start screen's pointer colours and choices, the send window's
// list and preview, the saved-logo list's buttons, and the hand-overs of the
// Qt navigator.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/load_select.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/send_form.h"
#include "crestpad/screens/testing/screen_test.h"
#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;

QColor TextColour(const QWidget& widget) {
  return widget.palette().color(QPalette::WindowText);
}

void ClickItem(QListWidget& list, int row) {
  QListWidgetItem* item = list.item(row);
  ASSERT_NE(item, nullptr);
  const QPoint centre = list.visualItemRect(item).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

class WindowsTest : public testing::WindowTest {
 protected:
  template <typename Form>
  Form* Current() {
    return dynamic_cast<Form*>(navigator.current());
  }
  void ExpectWholeTexts(QWidget& window) {
    EXPECT_EQ(tool::testing::ClippedTexts(window), std::vector<std::string>{})
        << window.windowTitle().toStdString();
  }
};

TEST_F(WindowsTest, EveryWindowShowsItsTextsWhole) {
  navigator.Start();
  ASSERT_NE(Current<OpenForm>(), nullptr);
  ExpectWholeTexts(*navigator.current());
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    staged.session->SetLogoType(type);
    SendForm send(navigator);
    ExpectWholeTexts(send);
    LoadSelect list(*staged.session);
    ExpectWholeTexts(list);
  }
}

TEST_F(WindowsTest, TheChoiceUnderThePointerTurnsRed) {
  navigator.Start();
  OpenForm* form = Current<OpenForm>();
  ASSERT_NE(form, nullptr);
  const QColor grey(0x40, 0x40, 0x40);
  EXPECT_EQ(TextColour(*form->choiceLabel(0)), grey);
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(form->choiceLabel(1), &enter);
  EXPECT_EQ(TextColour(*form->choiceLabel(1)), QColor(Qt::red));
  QMouseEvent move(QEvent::MouseMove, QPointF(700, 500), QPointF(700, 500), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form->background(), &move);
  EXPECT_EQ(TextColour(*form->choiceLabel(1)), grey);
}

TEST_F(WindowsTest, ASendChoiceOpensTheSendWindowAndBackOpensAFreshStartScreen) {
  staged.SaveLogo(LogoType::kReceipt, "bill0002", testing::StripedLogo(LogoType::kReceipt, 0, 3));
  navigator.Start();
  OpenForm* start = Current<OpenForm>();
  ASSERT_NE(start, nullptr);
  QTest::mouseClick(start->choiceLabel(3), Qt::LeftButton);
  SendForm* send = Current<SendForm>();
  ASSERT_NE(send, nullptr);
  Settle();
  EXPECT_EQ(send->title()->text(), QStringLiteral("ロゴデータ送信　領収証"));
  EXPECT_EQ(send->preview()->size(), QSize(288, 180));
  ASSERT_EQ(send->logoList()->count(), 1);

  ClickItem(*send->logoList(), 0);
  EXPECT_EQ(send->logic().sendPicture(), staged.session->SavedLogoFolder() / "bill0002.bmp");
  EXPECT_EQ(send->logoList()->currentRow(), 0);

  QTest::mouseClick(send->backButton(), Qt::LeftButton);
  ASSERT_NE(Current<OpenForm>(), nullptr);
  Settle();
  // Its close box too returns to a start screen.
  QTest::mouseClick(Current<OpenForm>()->choiceLabel(2), Qt::LeftButton);
  ASSERT_NE(Current<SendForm>(), nullptr);
  EXPECT_EQ(Current<SendForm>()->title()->text(), QStringLiteral("ロゴデータ送信　店名"));
  EXPECT_FALSE(Current<SendForm>()->HandleClose(true));
  EXPECT_NE(Current<OpenForm>(), nullptr);
  EXPECT_FALSE(navigator.ended());
}

TEST_F(WindowsTest, TheStartScreensBackButtonEndsTheProgram) {
  bool ended = false;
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
  EXPECT_FALSE(Current<OpenForm>()->HandleClose(true));
  EXPECT_TRUE(navigator.ended());
  EXPECT_FALSE(staged.app.Exists("mes_text.INI"));
}

TEST_F(WindowsTest, TheSavedLogoListPreviewsDeletesAndChoosesForEditing) {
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
  EXPECT_FALSE(platform::IsFile(staged.session->SavedLogoFolder() / "logo0002.bmp"));

  QTest::mouseClick(list.editButton(), Qt::LeftButton);
  EXPECT_EQ(list.result(), QDialog::Accepted);
  EXPECT_EQ(list.selectedLayoutPath(), staged.session->SavedLogoFolder() / "logo0003.sav");
}

TEST_F(WindowsTest, ThePictureFolderIsTheDesktopsWhenItExists) {
  const testing_support::TempDir home;
  home.Write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/写真\"\n");
  const testing_support::ScopedEnv homeEnv("HOME", home.path().string());
  const testing_support::ScopedEnv config("XDG_CONFIG_HOME", (home / "config").string());
  EXPECT_EQ(navigator.PicturesFolder(), fs::path()) << "not there yet";
  const fs::path pictures = home.MakeFolder("写真");
  EXPECT_EQ(navigator.PicturesFolder(), pictures);
}

}  // namespace
}  // namespace crestpad
