#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp932, RoundTripsJapaneseAndAscii) {
  const std::string utf8 = "ﾐﾙﾄﾅ 部門\\表 ~";
  const auto cp932 = Utf8ToCp932(utf8);
  ASSERT_TRUE(cp932);
  // "表" is 0x95 0x5C: the second byte is a backslash and must survive.
  EXPECT_NE(cp932->find("\x95\x5C"), std::string::npos);
  EXPECT_EQ(Cp932ToUtf8(*cp932), utf8);
  EXPECT_EQ(Cp932ToUtf16(*cp932), u"ﾐﾙﾄﾅ 部門\\表 ~");
  EXPECT_EQ(Utf16ToCp932(u"ﾐﾙﾄﾅ 部門\\表 ~"), cp932);
}

TEST(Cp932, RefusesWhatItCannotHold) {
  EXPECT_FALSE(Utf8ToCp932("emoji \xF0\x9F\x98\x80"));
  EXPECT_FALSE(Cp932ToUtf8("\x81"));      // lone lead byte
  EXPECT_FALSE(Utf16ToCp932(u"\xD800"));  // unpaired surrogate
  EXPECT_FALSE(Cp932ByteLength(u"\U0001F600"));
}

TEST(Cp932, CountsBytes) {
  EXPECT_EQ(Cp932ByteLength(u"AB"), 2u);
  EXPECT_EQ(Cp932ByteLength(u"部門"), 4u);
  EXPECT_EQ(Cp932ByteLength(u"ｱｲ"), 2u);  // half-width katakana are single bytes
}

TEST(Cp932, CutsAtCharacterBoundaries) {
  const std::string text =
      "A\x95\x94\x96\xE5"
      "B";  // A 部 門 B
  struct Case {
    std::size_t maxBytes;
    std::string_view expected;
  };
  const Case cases[] = {
      {0, ""},   {1, "A"},   {2, "A"}, {3, "A\x95\x94"}, {4, "A\x95\x94"}, {5, "A\x95\x94\x96\xE5"},
      {6, text}, {60, text},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutCp932(text, c.maxBytes), c.expected) << c.maxBytes;
  // A text that ends in half of a double-byte character loses the half.
  EXPECT_EQ(CutCp932("A\x95", 10), "A");
}

TEST(Cp932, SplitsIntoCharacters) {
  using Characters = std::vector<std::string_view>;
  // A, 部, half-width katakana ｱ (one byte), 門, and a lead byte that ends the text.
  EXPECT_EQ(Cp932Characters("A\x95\x94\xB1\x96\xE5\x95"),
            (Characters{"A", "\x95\x94", "\xB1", "\x96\xE5", "\x95"}));
  EXPECT_TRUE(Cp932Characters("").empty());
}

}  // namespace
}  // namespace platform
