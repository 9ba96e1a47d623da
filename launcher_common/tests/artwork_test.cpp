/*
 * Checks the drawn artwork. A button has three differing looks at the button size, and its picture
 * changes with its caption. A text too long to fit on a button or the background gives an empty
 * result.
 */
#include "launcher_common/qt/artwork.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

using tool::ButtonLook;

TEST(LauncherArtwork, ButtonsHaveThreeDistinctPicturesOfTheButtonsSize) {
  const auto normal = DrawButton(QStringLiteral("売上集計"), ButtonLook::kNormal);
  const auto lit = DrawButton(QStringLiteral("売上集計"), ButtonLook::kLit);
  const auto pressed = DrawButton(QStringLiteral("売上集計"), ButtonLook::kPressed);
  ASSERT_TRUE(normal && lit && pressed);
  EXPECT_EQ(normal->size(), QSize(kButtonWidth, kButtonHeight));
  EXPECT_NE(*normal, *lit);
  EXPECT_NE(*lit, *pressed);
  EXPECT_NE(*normal, *pressed);
  // The caption is drawn: another caption gives another picture.
  EXPECT_NE(*normal, *DrawButton(QStringLiteral("ロゴ作成"), ButtonLook::kNormal));
}

TEST(LauncherArtwork, RefusesTextsThatWouldBeCutShort) {
  const QString tooLong = QStringLiteral("インストールの前に必ずお読みください（重要なお知らせ）");
  EXPECT_FALSE(DrawButton(tooLong, ButtonLook::kNormal));
  BackgroundTexts texts{QStringLiteral("ミルトナ PCツール"), QStringLiteral("QR-M910"),
                        QStringLiteral("QR-M910"), QStringLiteral("選んでください"), 241};
  const auto background = DrawBackground(texts);
  ASSERT_TRUE(background);
  EXPECT_EQ(background->size(), QSize(800, 600));
  // Doubling an over-long text makes a prompt sure to overflow the background.
  texts.prompt = tooLong + tooLong;
  EXPECT_FALSE(DrawBackground(texts));
}

}  // namespace
}  // namespace launcher
