/*
 * Tests IniText::Get and GetWin against INI files that ProgramFolder writes into a temporary
 * program folder. Get reads the base name first, then the same name with 1, 2 and 3 appended, and
 * returns the first value it finds. A value that is empty in the file, or that starts with the
 * case-sensitive text NULL, is skipped. GetWin reads only the windows folder and tries no numbered
 * files.
 */
#include "tool_common/ini_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/program_folder.h"

namespace tool {
namespace {

using testing::ProgramFolder;

TEST(GetIniText, WalksTheFallBackFilesUntilAValueIsPresent) {
  ProgramFolder app;
  app.WriteText("Mes_Text.ini",
                "[S]\n"
                "onlyBase=base\n"
                "nullThenOk=NULL\n"
                "emptyThenNullThenTwo=\n"
                "lowerNull=Null value\n"
                "nullWithText=NULL but more\n");
  app.WriteText("Mes_Text1.ini",
                "[S]\n"
                "onlyBase=first\n"
                "nullThenOk=OK\n"
                "emptyThenNullThenTwo=NULL\n"
                "nullWithText=first\n");
  app.WriteText("Mes_Text2.ini", "[S]\nemptyThenNullThenTwo=two\nonlySecond=second\n");
  app.WriteText("Mes_Text3.ini", "[s]\nONLYTHIRD=\"third\"\n");
  // 1100 is the buffer size: a value keeps at most 1099 characters, because one byte of the buffer
  // is not used for text.
  const IniText ini(app.path(), 1100);

  struct Case {
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"onlyBase", "base"},
      {"nullThenOk", "OK"},
      {"emptyThenNullThenTwo", "two"},
      {"onlySecond", "second"},
      {"onlyThird", "third"},
      {"lowerNull", "Null value"},  // the test for NULL is case-sensitive
      {"nullWithText", "first"},    // any value beginning with NULL is absent
      {"nowhere", ""},
  };
  // Mes_Text3 has a lower-case section, an upper-case key and a quoted value. "onlyThird" still
  // reads as third, so section and key are matched in any letter case and the quotes are dropped.
  for (const Case& c : cases)
    EXPECT_EQ(ini.Get("S", c.key, "Mes_Text"), c.expected) << c.key;
}

TEST(GetIniText, CutsValuesAtNulAndAtTheBuffer) {
  ProgramFolder app;
  const std::string longValue(1200, 'x');
  using namespace std::string_literals;
  // The s literals are needed because the values hold NUL bytes, which a plain C string would end
  // at. The lines end in CRLF.
  app.WriteRaw("Defs.ini", "[S]\r\nnul=AB\0CD\r\nlong="s + longValue + "\r\nnulFirst=\0x\r\n"s);
  app.WriteRaw("Defs1.ini", "[S]\r\nnulFirst=second\r\n");
  EXPECT_EQ(IniText(app.path(), 1100).Get("S", "nul", "Defs"), "AB");
  // A 1200-character value is cut to one less than the buffer: 1099 characters here and 1023
  // characters with a buffer of 1024.
  EXPECT_EQ(IniText(app.path(), 1100).Get("S", "long", "Defs"), std::string(1099, 'x'));
  EXPECT_EQ(IniText(app.path(), 1024).Get("S", "long", "Defs"), std::string(1023, 'x'));
  // A value that is present stops the walk even when it is empty before its NUL.
  EXPECT_EQ(IniText(app.path(), 1100).Get("S", "nulFirst", "Defs"), "");
}

TEST(GetIniText, FindsBaseNamesWithFoldersAndOtherLetterCase) {
  ProgramFolder app;
  app.WriteText("INI-data/preset1.ini", "[SD Card Control Config]\nSelectDrive=1\n");
  app.WriteText("PGM_TEXT.INI", "[PLU]\ntitle=PLU設定\n");
  const IniText ini(app.path(), 1100);
  // The backslash in the base name works as a folder separator. Only preset1.ini exists, so the
  // value also comes from the first numbered file.
  EXPECT_EQ(ini.Get("SD Card Control Config", "SelectDrive", "INI-data\\preset"), "1");
  EXPECT_EQ(ini.Get("plu", "TITLE", "PGM_Text"), FixedText("PLU設定"));
}

TEST(GetIniText, FindsAFileAgainOnceItIsReplacedUnderAnotherCase) {
  ProgramFolder app;
  app.WriteText("PGM_TEXT.INI", "[PLU]\ntitle=first\n");
  const IniText ini(app.path(), 1100);
  EXPECT_EQ(ini.Get("PLU", "title", "PGM_Text"), "first");
  // Each Get looks for the file again, so a removed file reads as empty and a new file with
  // another letter case is found.
  std::filesystem::remove(app.path() / "PGM_TEXT.INI");
  EXPECT_EQ(ini.Get("PLU", "title", "PGM_Text"), "");
  app.WriteText("pgm_text.ini", "[PLU]\ntitle=second\n");
  EXPECT_EQ(ini.Get("PLU", "title", "PGM_Text"), "second");
}

TEST(GetWinIniText, ReadsTheWindowsFolderWithoutFallBacks) {
  ProgramFolder app;
  app.WriteWinIni("[intl]\niCurrDigits=2\nsNull=NULL\n");
  // Win1.ini would answer sNull if numbered files were tried. The empty result shows they are not.
  app.root().Write("windows/Win1.ini", "[intl]\r\nsNull=fallback\r\n");
  app.WriteText("Win.ini", "[intl]\niCurrDigits=5\n");  // the program folder is not consulted
  const IniText ini(app.path(), 1100);
  EXPECT_EQ(ini.GetWin("intl", "iCurrDigits", "Win"), "2");
  EXPECT_EQ(ini.GetWin("intl", "sNull", "Win"), "");
}

}  // namespace
}  // namespace tool
