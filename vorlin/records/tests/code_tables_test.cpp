/*
 * Tests LoadCodeTables on Code.ini text written into a scratch ProgramFolder. It covers the
 * single-byte table, the two-byte wide table, the 4BYTE and NULL codes, and PictureOf lookups. It
 * then checks how bad counts and entries degrade and how a fallback file fills a missing table.
 */
#include "vorlin/records/code_tables.h"

#include <gtest/gtest.h>

#include "tool_common/testing/program_folder.h"

namespace vorlin {
namespace {

using tool::testing::ProgramFolder;

class CodeTablesTest : public ::testing::Test {
 protected:
  CodeTables Load(std::string_view codeIni) {
    app_.WriteText("Code.ini", codeIni);
    return LoadCodeTables(tool::IniText(app_.path(), 1100));
  }

  ProgramFolder app_;
};

TEST_F(CodeTablesTest, ReadsBothTablesAndTheTwoCodesInHexadecimal) {
  const CodeTables tables = Load(
      "[XCHG CODE]\nnum=3\nC1=0B,SJ00B.BMP\nC2 = 1f , SP031.BMP \nC3=7E\n"
      "[XCHG CODE2]\nnum=2\nC1=ED76,SJED76.BMP\nC2=ED9E,SJED9E.BMP\n"
      "[SP CODE]\n4BYTE=0C\nNULL=0F\n");
  ASSERT_EQ(tables.single.size(), 3u);
  EXPECT_EQ(tables.single[0].code, 0x0B);
  EXPECT_EQ(tables.single[0].picture, "SJ00B.BMP");
  EXPECT_EQ(tables.single[1].code, 0x1F);
  EXPECT_EQ(tables.single[1].picture, "SP031.BMP");
  EXPECT_EQ(tables.single[2].code, 0x7E);  // a value without a comma: no picture
  EXPECT_EQ(tables.single[2].picture, "");
  ASSERT_EQ(tables.wide.size(), 2u);
  EXPECT_EQ(tables.wide[1].code, 0xED9E);
  EXPECT_EQ(tables.fourByteCode, 0x0C);
  EXPECT_EQ(tables.nullCode, 0x0F);

  // PictureOf looks in both tables. 0x41 and 0xED77 are in neither, so they give an empty picture.
  EXPECT_EQ(tables.PictureOf(0x1F), "SP031.BMP");
  EXPECT_EQ(tables.PictureOf(0xED76), "SJED76.BMP");
  EXPECT_EQ(tables.PictureOf(0x41), "");
  EXPECT_EQ(tables.PictureOf(0xED77), "");
}

TEST_F(CodeTablesTest, MissingCountsAndEntriesGiveEmptyTablesAndPlaceholders) {
  const CodeTables tables = Load(
      "[XCHG CODE]\nnum=4.6\nC1=0B,SJ00B.BMP\nC3=zz,SP016.BMP\nC4=12345,SP999.BMP\n"
      "C5=10,SP016.BMP\n"
      "[XCHG CODE2]\nnum=-2\n");
  // 4.6 rounds to 5 entries; the missing, unreadable and too large codes stay
  // placeholders without a picture.
  ASSERT_EQ(tables.single.size(), 5u);
  for (const int placeholder : {1, 2, 3}) {
    EXPECT_EQ(tables.single[placeholder].code, 0) << placeholder;
    EXPECT_EQ(tables.single[placeholder].picture, "") << placeholder;
  }
  EXPECT_EQ(tables.single[4].code, 0x10);
  // num=-2 gives an empty wide table and no entries.
  EXPECT_TRUE(tables.wide.empty());
  EXPECT_EQ(tables.fourByteCode, 0x0B);  // the defaults
  EXPECT_EQ(tables.nullCode, 0);

  // Empty Code.ini text gives an empty single table.
  EXPECT_TRUE(Load("").single.empty());
}

TEST_F(CodeTablesTest, FallBackFilesFillWhatCodeIniLacks) {
  // Code.ini here has no [XCHG CODE2] section, so the wide table is filled from Code1.ini.
  app_.WriteText("Code1.ini", "[XCHG CODE2]\nnum=1\nC1=ED77,SJED77.BMP\n");
  const CodeTables tables = Load("[XCHG CODE]\nnum=1\nC1=0B,SJ00B.BMP\n");
  ASSERT_EQ(tables.wide.size(), 1u);
  EXPECT_EQ(tables.wide[0].picture, "SJED77.BMP");
}

}  // namespace
}  // namespace vorlin
