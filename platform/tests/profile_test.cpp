#include "platform/profile.h"

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;

// "表" (0x95 0x5C) ends in a backslash byte; it must pass through untouched.
constexpr char kSample[] =
    "; comment line\r\n"
    "[Window Title]\r\n"
    "Title = Sales  \r\n"
    "Quoted=\"  padded  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "Sjis=\x95\x5C\r\n"
    "title=second wins never\r\n"
    "  [ Command Button ]  \r\n"
    "ok=OK\r\n"
    "Count= 42 apples\r\n"
    "Neg=-7\r\n"
    "Hex=0x1F\r\n"
    "Word=abc\r\n"
    "[window title]\r\n"
    "Late=in a repeated section\r\n";

TEST(GetPrivateProfileString, FollowsWindowsRules) {
  TempDir dir;
  const auto file = dir.Write("t.ini", kSample);
  struct Case {
    const char* section;
    const char* key;
    const char* defaultValue;
    std::size_t size;
    std::string expected;
  };
  const Case cases[] = {
      {"Window Title", "Title", "d", 256, "Sales"},
      {"WINDOW TITLE", "TITLE", "d", 256, "Sales"},        // case-blind, first match wins
      {"Window Title", "Quoted", "d", 256, "  padded  "},  // one pair of quotes removed
      {"Window Title", "Single", "d", 256, "x"},
      {"Window Title", "Half", "d", 256, "\"open"},  // unpaired quote stays
      {"Window Title", "Empty", "d", 256, ""},       // present but empty: not the default
      {"Window Title", "Sjis", "d", 256, "\x95\x5C"},
      {"Window Title", "Late", "d", 256, "in a repeated section"},
      {"Command Button", "ok", "d", 256, "OK"},  // blanks around the section name
      {"Window Title", "Missing", "fallback  ", 256, "fallback"},
      {"No Section", "Title", "NULL", 256, "NULL"},
      {"Window Title", "Title", "d", 4, "Sal"},  // buffer size less one
      {"Window Title", "Title", "d", 1, ""},
      {"Window Title", "Title", "d", 0, ""},
      {"Window Title", "Missing", "default", 3, "de"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.defaultValue, c.size, file), c.expected)
        << c.section << "/" << c.key;
  }
  EXPECT_EQ(GetPrivateProfileString("Window Title", "Title", "dflt", 256, dir / "missing.ini"),
            "dflt");
}

TEST(GetPrivateProfileString, ReadsLfFilesAndBareNamesFromTheWindowsFolder) {
  TempDir dir;
  dir.Write("win/win.ini", "[intl]\niCurrDigits=2\n");
  ScopedEnv windir("QRM910_WINDIR", (dir / "win").string());
  EXPECT_EQ(GetPrivateProfileString("intl", "iCurrDigits", "", 16, "win.ini"), "2");
  EXPECT_EQ(GetPrivateProfileInt("INTL", "icurrdigits", 0, "WIN.INI"), 2);
}

TEST(GetPrivateProfileInt, ParsesTheLeadingNumber) {
  TempDir dir;
  const auto file = dir.Write("t.ini", kSample);
  struct Case {
    const char* key;
    int expected;
  };
  const Case cases[] = {{"Count", 42}, {"Neg", -7},   {"Hex", 31},
                        {"Word", 0},   {"Empty", 99}, {"Missing", 99}};
  for (const Case& c : cases)
    EXPECT_EQ(GetPrivateProfileInt("Command Button", c.key, 99, file), c.expected) << c.key;
  EXPECT_EQ(GetPrivateProfileInt("Window Title", "Empty", 99, file), 99);
}

TEST(WritePrivateProfileString, KeepsEveryOtherLine) {
  TempDir dir;
  const auto file = dir.Write("t.ini", "; keep me\r\n[A]\r\nx=1\r\ny = 2\r\n\r\n[B]\r\nz=3\r\n");
  ASSERT_TRUE(WritePrivateProfileString("a", "Y", "20", file));
  EXPECT_EQ(dir.Read("t.ini"), "; keep me\r\n[A]\r\nx=1\r\ny=20\r\n\r\n[B]\r\nz=3\r\n");
  ASSERT_TRUE(WritePrivateProfileString("A", "new", "v", file));
  EXPECT_EQ(dir.Read("t.ini"), "; keep me\r\n[A]\r\nx=1\r\ny=20\r\nnew=v\r\n\r\n[B]\r\nz=3\r\n");
  ASSERT_TRUE(WritePrivateProfileString("C", "k", "\x95\x5C", file));
  EXPECT_EQ(GetPrivateProfileString("C", "k", "", 16, file), "\x95\x5C");
  ASSERT_TRUE(WritePrivateProfileString("A", "x", std::nullopt, file));
  EXPECT_EQ(GetPrivateProfileString("A", "x", "gone", 16, file), "gone");
  ASSERT_TRUE(WritePrivateProfileString("B", std::nullopt, std::nullopt, file));
  EXPECT_EQ(dir.Read("t.ini"), "; keep me\r\n[A]\r\ny=20\r\nnew=v\r\n\r\n[C]\r\nk=\x95\x5C\r\n");
}

TEST(WritePrivateProfileString, CreatesAFileAndFailsWithoutAFolder) {
  TempDir dir;
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", dir / "new.ini"));
  EXPECT_EQ(dir.Read("new.ini"), "[S]\r\nk=v\r\n");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir / "none/new.ini"));
}

}  // namespace
}  // namespace platform
