// How a print comes out on smaller paper: the scale at which it fits, as
// long as it can be read, and what a refused print tells.

#include "tool_common/print_fit.h"

#include <gtest/gtest.h>

#include <vector>

#include "tool_common/fixed_text.h"

namespace tool {
namespace {

TEST(FitScale, TakesTheFirstScaleThatFitsFromTheEstimateDownWhileTheTextCanBeRead) {
  // A print as wide as 1000 at scale 1, its rounding adding 8 at any scale.
  const auto fitsIn = [](double available) {
    return [available](double scale) { return 1000 * scale + 8 <= available; };
  };
  EXPECT_EQ(FitScale(10, 1.5, fitsIn(2000)), 1);  // never enlarged
  // Stepping down from the estimate to the first scale that fits.
  const std::optional<double> scaled = FitScale(10, 0.7, fitsIn(700));
  ASSERT_TRUE(scaled);
  EXPECT_TRUE(fitsIn(700)(*scaled));
  EXPECT_FALSE(fitsIn(700)(*scaled / 0.99));
  // A 9 point font reads down to two thirds of it.
  EXPECT_TRUE(FitScale(9, 0.68, fitsIn(690)));
  EXPECT_FALSE(FitScale(9, 0.66, fitsIn(700)));
  EXPECT_FALSE(FitScale(10, 1, [](double) { return false; }));
  // Each scale tried is readable, the last at 6 points at least.
  std::vector<double> tried;
  FitScale(12, 1, [&](double scale) {
    tried.push_back(scale);
    return false;
  });
  ASSERT_FALSE(tried.empty());
  EXPECT_EQ(tried.front(), 1);
  EXPECT_GE(12 * tried.back(), kSmallestPrintPoints);
  EXPECT_LT(12 * tried.back() * 0.99, kSmallestPrintPoints);
}

TEST(FitWidthScale, StartsFromTheRoomOverTheWidthAsLaidOut) {
  // A print 1000 twips wide at scale 1, its rounding adding 8 at any scale.
  std::vector<double> tried;
  const auto widthAt = [&tried](double scale) {
    tried.push_back(scale);
    return static_cast<int32_t>(1000 * scale + 8);
  };
  EXPECT_EQ(FitWidthScale(10, 2000, widthAt), 1);
  tried.clear();
  const std::optional<double> scaled = FitWidthScale(10, 700, widthAt);
  ASSERT_TRUE(scaled);
  EXPECT_LE(1000 * *scaled + 8, 700);
  ASSERT_GE(tried.size(), 2u);
  EXPECT_EQ(tried[0], 1);                    // the width as laid out
  EXPECT_DOUBLE_EQ(tried[1], 700 / 1008.0);  // the first scale tried
  EXPECT_FALSE(FitWidthScale(10, 300, widthAt));
}

TEST(PaperTooSmallMessage, NamesThePrintAndWhatHelps) {
  EXPECT_EQ(PaperTooSmallMessage(FixedText("日報"), "A4"),
            FixedText("用紙が小さすぎるため、日報を印刷しませんでした。"
                      "この用紙に合わせて縮小すると、日報の文字が小さすぎて読めなくなります。\n"
                      "プリンタの設定で、A4以上の大きさの用紙を選んでください。"));
  EXPECT_EQ(PaperTooSmallMessage(),
            FixedText("用紙が小さすぎるため、印刷しませんでした。"
                      "この用紙に合わせて縮小すると、文字が小さすぎて読めなくなります。\n"
                      "プリンタの設定で、もっと大きな用紙か、用紙の横向きを選んでください。"));
}

}  // namespace
}  // namespace tool
