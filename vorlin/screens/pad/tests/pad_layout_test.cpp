/*
 * Checks where LayOutPad places the pad's picture buttons and labels, in twips, for tables of
 * given sizes built by TablesOf. Single-byte buttons, 385 x 380, run 20 to a row from x 120, y
 * 1750; double-byte buttons, 455 x 400, run 16 to a row below them; the labels follow. The tests
 * pin how a partial or full last row moves the next block, and that empty tables still place the
 * labels.
 */
#include "vorlin/screens/pad/pad_layout.h"

#include <gtest/gtest.h>

namespace vorlin {
namespace {

// Every entry has the same code and picture, so only the counts vary between tests.
CodeTables TablesOf(std::size_t singles, std::size_t doubles) {
  CodeTables tables;
  tables.single.assign(singles, {0x10, "SP016.BMP"});
  tables.wide.assign(doubles, {0xED76, "SJED76.BMP"});
  return tables;
}

TEST(PadLayout, ButtonsRunInRowsBelowTheGrid) {
  const PadLayout layout = LayOutPad(TablesOf(30, 17));
  ASSERT_EQ(layout.singleButtons.size(), 30u);
  EXPECT_EQ(layout.singleButtons[0].place, (TwipsRect{120, 1750, 385, 380}));
  // Index 19 is the last button of the first row: its x is 120 + 19 x 385 = 7435.
  EXPECT_EQ(layout.singleButtons[19].place, (TwipsRect{120 + 19 * 385, 1750, 385, 380}));
  EXPECT_EQ(layout.singleButtons[20].place, (TwipsRect{120, 2130, 385, 380}));
  // A partial last row: the double-byte block starts 100 below its top.
  ASSERT_EQ(layout.doubleButtons.size(), 17u);
  // The 30 single-byte buttons leave the second row (top 2130) holding 10, so the double-byte
  // block begins at 2130 + 100 = 2230.
  EXPECT_EQ(layout.doubleButtons[0].place, (TwipsRect{120, 2230, 455, 400}));
  EXPECT_EQ(layout.doubleButtons[15].place.left, 120 + 15 * 455);
  EXPECT_EQ(layout.doubleButtons[16].place, (TwipsRect{120, 2630, 455, 400}));
  EXPECT_EQ(layout.doubleButtons[16].code, 0xED76);
  EXPECT_EQ(layout.labels[0], (TwipsRect{120, 2630 + 400 + 120, 8895, 255}));
}

TEST(PadLayout, AFullLastRowLeavesAnEmptyRowBelowIt) {
  // 20 single-byte buttons fill their row: the next block starts 100 below its bottom.
  const PadLayout layout = LayOutPad(TablesOf(20, 16));
  EXPECT_EQ(layout.doubleButtons[0].place.top, 1750 + 380 + 100);
  // 16 double-byte buttons fill theirs: Label3 stands one empty row lower.
  EXPECT_EQ(layout.labels[0].top, 2230 + 400 + 400 + 120);
  EXPECT_EQ(layout.labels[1].top, layout.labels[0].top + 255);
  EXPECT_EQ(layout.labels[3], (TwipsRect{120, layout.labels[0].top + 3 * 255, 9015, 375}));
  EXPECT_EQ(layout.height, layout.labels[3].top + 375);
}

TEST(PadLayout, EmptyTablesStillPlaceTheLabels) {
  const PadLayout layout = LayOutPad(CodeTables{});
  EXPECT_TRUE(layout.singleButtons.empty());
  // With no buttons the first label stands at 1750 + 100 + 400 + 120 = 2370.
  EXPECT_EQ(layout.labels[0].top, 1750 + 100 + 400 + 120);
}

}  // namespace
}  // namespace vorlin
