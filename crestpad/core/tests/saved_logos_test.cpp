// The names of saved logos as the lists show them and messages name them:
// UTF-8 on disk, or code page 932 in copies from the register's card or an
// older PC.
#include "crestpad/core/saved_logos.h"

#include <gtest/gtest.h>

#include <string>

#include "tool_common/fixed_text.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;

// "ロゴ２.sav" as code page 932 writes it: its second byte pair ends in "S".
constexpr std::string_view kCp932Name = "\x83\x8D\x83\x53\x82\x51.sav";

TEST(SavedLogoNames, ANameThatIsNotUtf8IsReadAsCodePage932) {
  struct Case {
    std::string stored;
    std::string shown;  // UTF-8
  };
  const Case cases[] = {
      {"logo0002.sav", "logo0002.sav"},
      {"ロゴ２.sav", "ロゴ２.sav"},
      {std::string(kCp932Name), "ロゴ２.sav"},
      {"\xB6\xC5.sav", "ｶﾅ.sav"},                  // half-width katakana, one byte each
      {"\x83\x8D\xFF.sav", "ロ\uFFFD.sav"},        // neither reads the last byte
      {"\xF0\x9F\x98\x80.sav", "\U0001F600.sav"},  // UTF-8 that code page 932 cannot hold
  };
  for (const Case& c : cases)
    EXPECT_EQ(NameShown(c.stored), c.shown) << c.stored;
}

TEST(SavedLogoNames, AMessageNamesThePathInCodePage932) {
  const fs::path folder = "/home/店/DATA/crestpad/logo";
  EXPECT_EQ(PathShown(folder / std::string(kCp932Name)),
            tool::FixedText("/home/店/DATA/crestpad/logo/ロゴ２.sav"));
  EXPECT_EQ(PathShown(folder / "logo0002.bmp"),
            tool::FixedText("/home/店/DATA/crestpad/logo/logo0002.bmp"));
  EXPECT_EQ(PathShown(folder / "\xF0\x9F\x98\x80.bmp"),
            tool::FixedText("/home/店/DATA/crestpad/logo/?.bmp"));
}

}  // namespace
}  // namespace crestpad
