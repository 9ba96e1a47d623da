// The launchers' windows on the smallest screen: 800 x 600 pixels shown at
// 1.5 times the size (this program's environment), where the picture window
// is cut to the screen. The band at the top of the picture, the suite's
// title and what the launcher is, lies beside or far above every button:
// no button brings it whole into view, Home does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <optional>
#include <vector>

#include "launcher_common/qt/artwork.h"
#include "launcher_common/qt/focus_in_turn.h"
#include "launcher_common/qt/picture_window.h"
#include "launcher_common/testing/grey_pictures.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"

namespace launcher {
namespace {

// Where the band's white texts stand in the background: above the amber
// line under the band.
QRect BandTexts(const QImage& background) {
  QRect texts;
  for (int y = 0; y < background.height(); ++y) {
    const QColor edge = background.pixelColor(0, y);
    if (edge.red() > 0xC0 && edge.blue() < 0x60)
      break;
    for (int x = 0; x < background.width(); ++x) {
      const QColor ink = background.pixelColor(x, y);
      if (ink.red() > 0xE0 && ink.green() > 0xE0 && ink.blue() > 0xE0)
        texts |= QRect(x, y, 1, 1);
    }
  }
  return texts;
}

TEST(SmallestScreen, HomeBringsTheBandOfEachLauncherIntoViewFromItsButtons) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(533, 400));
  struct Case {
    const char* what;
    BackgroundTexts texts;
    std::vector<int> buttonTops;
  };
  const Case cases[] = {
      {"the picture menu",
       {QStringLiteral("ミルトナ PCツール"), QStringLiteral("QR-M910 のためのパソコン用ツール集"),
        QStringLiteral("QR-M910"), QStringLiteral("使うツールを選んでください"), 241},
       {241, 298, 355, 411, 468}},
      {"the install menu",
       {QStringLiteral("ミルトナ PCツール"), QStringLiteral("インストールメニュー"),
        QStringLiteral("QR-M910"), QStringLiteral("パソコンへのインストール"), 411},
       {411, 468}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<QImage> background = DrawBackground(c.texts);
    ASSERT_TRUE(background);
    const QRect band = BandTexts(*background);
    ASSERT_GT(band.width(), 200) << "the title and the subtitle";
    PictureWindow window(QStringLiteral("Menu"), QPixmap::fromImage(*background));
    const std::vector<tool::PictureButton*> buttons =
        testing::GreyButtonsAt(window.client(), c.buttonTops);
    TakeTheFocusInTurn(buttons);
    window.show();
    ASSERT_TRUE(tool::testing::MakeActive(window));
    ASSERT_NE(window.centralWidget(), window.client()) << "cut to the screen";
    buttons.front()->setFocus(Qt::TabFocusReason);
    const tool::testing::ReadPart texts{QStringLiteral("the band"), window.client(), band};
    EXPECT_TRUE(tool::testing::ShownByScrollKeys(texts));
    EXPECT_EQ(QApplication::focusWidget(), buttons.front()) << "the focus stays";
    // Tab goes on to the next button, which shows whole again.
    ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_Tab));
    ASSERT_EQ(QApplication::focusWidget(), buttons[1]);
    EXPECT_TRUE(
        tool::testing::ShownWhole({QStringLiteral("the button"), buttons[1], buttons[1]->rect()}));
  }
}

}  // namespace
}  // namespace launcher
