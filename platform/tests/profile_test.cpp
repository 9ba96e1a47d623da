/*
 * Tests the Windows-style settings-file calls. GetPrivateProfileString looks up a key in a section
 * of an INI file, both case-blind, and fits the answer or the default into a buffer size.
 * GetPrivateProfileInt reads the leading number of a value and wraps it modulo 2^32.
 * WritePrivateProfileString changes, adds or deletes one key or a whole section and keeps every
 * other line as it was. The tests cover files with CR, LF or CRLF line ends, bare names looked up
 * in the folder set by QRM910_WINDIR, a missing file, and a file that cannot be read.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/testing/folder_contents.h"
#include "platform/testing/permission_scopes.h"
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
    "name3\r\n"
    "title=second wins never\r\n"
    "  [ Command Button ]  \r\n"
    "ok=OK\r\n"
    "Count= 42 apples\r\n"
    "Neg=-7\r\n"
    "Hex=0x1F\r\n"
    "Word=abc\r\n"
    "Big=4294967296\r\n"
    "BigPlusOne=4294967297\r\n"
    "NegBig=-4294967297\r\n"
    "Min=-2147483648\r\n"
    "MinHex=-0x80000000\r\n"
    "Max=2147483647\r\n"
    "MaxPlusOne=2147483648\r\n"
    "HexAll=0xFFFFFFFF\r\n"
    "Long=99999999999999999999\r\n"
    "Bare\r\n"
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
  // In kSample, "Title = Sales  " reads as "Sales" with the blanks cut. The later "title=" line in
  // the same section is never reached, yet "Late" under a repeated "[window title]" header is
  // still found. The answer holds at most size - 1 bytes: size 4 gives "Sal", and sizes 1 and 0
  // give "". The default is trimmed and cut the same way, so "default" with size 3 gives "de".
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
      {"Window Title", "name3", "d", 256, "d"},  // a line without "=" is no key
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
  // A file that does not exist gives the default.
  EXPECT_EQ(GetPrivateProfileString("Window Title", "Title", "dflt", 256, dir / "missing.ini"),
            "dflt");
}

TEST(GetPrivateProfileString, ReadsLfFilesAndBareNamesFromTheWindowsFolder) {
  TempDir dir;
  dir.Write("win/win.ini", "[intl]\niCurrDigits=2\n");
  // A bare name like "win.ini" is looked up in the folder that QRM910_WINDIR names, and "WIN.INI"
  // finds the same file.
  ScopedEnv windir("QRM910_WINDIR", (dir / "win").string());
  EXPECT_EQ(GetPrivateProfileString("intl", "iCurrDigits", "", 16, "win.ini"), "2");
  EXPECT_EQ(GetPrivateProfileInt("INTL", "icurrdigits", 0, "WIN.INI"), 2);
}

TEST(GetPrivateProfileString, EndsLinesAtCrAloneToo) {
  TempDir dir;
  // The file mixes CR, LF and CRLF line ends, and its last line has none.
  const auto file = dir.Write("cr.ini", "[A]\rk=v\rn=2\r[B]\rk=w\n[C]\r\nk=x");
  EXPECT_EQ(GetPrivateProfileString("A", "k", "d", 16, file), "v");
  EXPECT_EQ(GetPrivateProfileInt("A", "n", 9, file), 2);
  EXPECT_EQ(GetPrivateProfileString("B", "k", "d", 16, file), "w");
  EXPECT_EQ(GetPrivateProfileString("C", "k", "d", 16, file), "x");
  ASSERT_TRUE(WritePrivateProfileString("A", "n", "3", file));
  // Only the rewritten line changes: "n=2\r" becomes "n=3\r\n", and every other line keeps its own
  // ending.
  EXPECT_EQ(dir.Read("cr.ini"), "[A]\rk=v\rn=3\r\n[B]\rk=w\n[C]\r\nk=x");
}

TEST(GetPrivateProfileInt, ParsesTheLeadingNumber) {
  TempDir dir;
  const auto file = dir.Write("t.ini", kSample);
  struct Case {
    const char* key;
    int expected;
  };
  // The Windows call keeps the number modulo 2^32.
  const Case cases[] = {{"Count", 42},
                        {"Neg", -7},
                        {"Hex", 31},
                        {"Word", 0},
                        {"Empty", 99},
                        {"Missing", 99},
                        {"Bare", 99},  // a line without "=" is no key
                        {"Big", 0},
                        {"BigPlusOne", 1},
                        {"NegBig", -1},
                        {"Min", INT_MIN},
                        {"MinHex", INT_MIN},
                        {"Max", INT_MAX},
                        {"MaxPlusOne", INT_MIN},
                        {"HexAll", -1},
                        {"Long", 1661992959}};  // 99999999999999999999 modulo 2^32
  // These keys all come after the "[ Command Button ]" header. For example, "Count= 42 apples"
  // gives 42 after the leading blank, "Word=abc" gives 0 rather than the default, and of the
  // wrapped numbers 4294967296 (2^32) gives 0, 2147483648 gives INT_MIN, and 0xFFFFFFFF gives -1.
  for (const Case& c : cases)
    EXPECT_EQ(GetPrivateProfileInt("Command Button", c.key, 99, file), c.expected) << c.key;
  // A key that is present but empty gives the default here, though GetPrivateProfileString gives
  // "" for it.
  EXPECT_EQ(GetPrivateProfileInt("Window Title", "Empty", 99, file), 99);
}
TEST(WritePrivateProfileString, KeepsEveryOtherLine) {
  TempDir dir;
  const auto file = dir.Write("t.ini", "; keep me\r\n[A]\r\nx=1\r\ny = 2\r\n\r\n[B]\r\nz=3\r\n");
  // Section "a" and key "Y" match case-blind. The line is rewritten as "y=20", keeping the key's
  // spelling in the file and dropping the blanks around "=".
  ASSERT_TRUE(WritePrivateProfileString("a", "Y", "20", file));
  EXPECT_EQ(dir.Read("t.ini"), "; keep me\r\n[A]\r\nx=1\r\ny=20\r\n\r\n[B]\r\nz=3\r\n");
  // A new key goes after the section's last key and before the blank line that follows it.
  ASSERT_TRUE(WritePrivateProfileString("A", "new", "v", file));
  EXPECT_EQ(dir.Read("t.ini"), "; keep me\r\n[A]\r\nx=1\r\ny=20\r\nnew=v\r\n\r\n[B]\r\nz=3\r\n");
  // A section that is not there is added at the end of the file.
  ASSERT_TRUE(WritePrivateProfileString("C", "k", "\x95\x5C", file));
  EXPECT_EQ(GetPrivateProfileString("C", "k", "", 16, file), "\x95\x5C");
  // A nullopt value deletes just that key.
  ASSERT_TRUE(WritePrivateProfileString("A", "x", std::nullopt, file));
  EXPECT_EQ(GetPrivateProfileString("A", "x", "gone", 16, file), "gone");
  // A nullopt key deletes the whole [B] section with all its lines.
  ASSERT_TRUE(WritePrivateProfileString("B", std::nullopt, std::nullopt, file));
  EXPECT_EQ(dir.Read("t.ini"), "; keep me\r\n[A]\r\ny=20\r\nnew=v\r\n\r\n[C]\r\nk=\x95\x5C\r\n");
}

TEST(WritePrivateProfileString, CreatesAFileAndFailsWithoutAFolder) {
  TempDir dir;
  // A new file is written with CRLF line ends.
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", dir / "new.ini"));
  EXPECT_EQ(dir.Read("new.ini"), "[S]\r\nk=v\r\n");
  // When the folder does not exist, the write fails and creates nothing.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir / "none/new.ini"));
}

// A settings file that is there but cannot be read reads as the defaults, and
// a write fails and leaves it as it was: written from nothing, it would keep
// the one key and lose every other setting.
TEST(WritePrivateProfileString, FailsAndKeepsAFileItCannotRead) {
  constexpr char kSettings[] = "[SD Card Control Config]\r\nSelectDrive=0\r\n";
  TempDir dir;
  const auto file = dir.Write("preset.ini", kSettings);
  {
    const testing_support::ScopedUnreadableFile unreadable(file);
    // Making the file unreadable does not work everywhere, so the test is skipped rather than
    // failed when it does not.
    if (!unreadable.unreadable())
      GTEST_SKIP() << "the file could not be made unreadable";
    EXPECT_EQ(GetPrivateProfileString("SD Card Control Config", "SelectDrive", "d", 16, file), "d");
    EXPECT_EQ(GetPrivateProfileInt("SD Card Control Config", "SelectDrive", 7, file), 7);
    EXPECT_FALSE(WritePrivateProfileString("Sales Report", "CSVOutDirPath", "/x", file));
    EXPECT_FALSE(
        WritePrivateProfileString("SD Card Control Config", std::nullopt, std::nullopt, file));
    // The file's mode is still the write-only 0200 after the failed writes.
    EXPECT_EQ(testing_support::PermissionBits(file), 0200u);
  }
  // Once readable again, the file holds exactly what it did before.
  EXPECT_EQ(dir.Read("preset.ini"), kSettings);

  // A folder in its place.
  const auto folder = dir.MakeFolder("folder.ini");
  dir.Write("folder.ini/inside", "kept");
  // A folder with the file's name reads as the defaults, and a write to it fails and leaves what
  // is inside the folder alone.
  EXPECT_EQ(GetPrivateProfileString("S", "k", "d", 16, folder), "d");
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, folder), 7);
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", folder));
  EXPECT_EQ(dir.Read("folder.ini/inside"), "kept");
}

}  // namespace
}  // namespace platform
