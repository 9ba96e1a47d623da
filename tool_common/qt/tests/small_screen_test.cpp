// Main windows on a screen too small for them: 1024 x 768 pixels shown at
// 1.5 times the size (this program's environment), where a client area of
// 800 x 600 pixels takes 1200 x 900.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tool_common/qt/main_form.h"
#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

class Host : public MainFormHost {
 public:
  void Closed(MainForm&) override {}
  void ShowHelpFile() override {}
};

// A tool's window as designed: a menu bar, a button at the top left of the
// client area and one at its bottom right.
class DesignedForm : public MainForm {
 public:
  DesignedForm(MainFormHost& host, QSize clientSize)
      : MainForm(host),
        first(new QPushButton(QStringLiteral("先頭"), client())),
        back(new QPushButton(QStringLiteral("戻る"), client())) {
    menuBar()->addMenu(QStringLiteral("ヘルプ"));
    first->setGeometry(16, 16, 89, 41);
    back->setGeometry(clientSize.width() - 105, clientSize.height() - 57, 89, 41);
    FitClient(clientSize);
  }

  QPushButton* first;
  QPushButton* back;
};

class SmallScreenTest : public ::testing::Test {
 protected:
  void Open(DesignedForm& form) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // The control's place in the window, and what of the window shows it.
  static bool Shown(const QWidget& control) {
    const QWidget& window = *control.window();
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    const QWidget* central = static_cast<const QMainWindow&>(window).centralWidget();
    return window.rect().contains(place) && central->geometry().contains(place);
  }

  const QRect free_ = QGuiApplication::primaryScreen()->availableGeometry();
  Host host_;
};

TEST_F(SmallScreenTest, TheScreenIsThe1024By768OneAtOneAndAHalf) {
  EXPECT_EQ(free_.size(), QSize(683, 512));
}

TEST_F(SmallScreenTest, AWindowTooLargeIsCutToTheScreenAndTabBringsEachControlIntoView) {
  DesignedForm form(host_, QSize(800, 600));
  Open(form);
  // The window and its title bar on the screen; only the frame's side and
  // bottom edges may stand over.
  EXPECT_TRUE(free_.contains(form.geometry()));
  EXPECT_GE(form.frameGeometry().top(), free_.top());
  EXPECT_EQ(form.client()->size(), QSize(800, 600)) << "the designed places stay";
  form.first->setFocus();
  EXPECT_TRUE(Shown(*form.first));
  EXPECT_FALSE(Shown(*form.back));
  ASSERT_TRUE(testing::TabTo(*form.back));
  EXPECT_TRUE(Shown(*form.back));
  ASSERT_TRUE(testing::TabTo(*form.first));
  EXPECT_TRUE(Shown(*form.first));
}

TEST_F(SmallScreenTest, AWindowThatFitsOpensWholeAndCentred) {
  DesignedForm form(host_, QSize(400, 300));
  const QSize designed = form.size();
  Open(form);
  EXPECT_EQ(form.size(), designed);
  EXPECT_EQ(form.centralWidget(), form.client());
  const QRect frame = form.frameGeometry();
  EXPECT_TRUE(free_.contains(frame));
  EXPECT_LE(std::abs(frame.center().x() - free_.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - free_.center().y()), 1);
}

}  // namespace
}  // namespace tool
