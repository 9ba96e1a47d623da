// The saved logo's layout file: its lines as written, and reading them back
// field by field up to the first line that is missing or does not convert.
#include "crestpad/core/layout_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tool_common/fixed_text.h"

namespace crestpad {
namespace {

using tool::FixedText;

// Joins lines given in UTF-8 as the file stores them: code page 932, CR LF.
std::string FileOf(const std::vector<std::string>& utf8Lines) {
  // FixedText turns each UTF-8 line into code page 932 as the file stores it; every line, the last
  // one too, ends in CR LF.
  std::string content;
  for (const std::string& line : utf8Lines)
    content += FixedText(line) + "\r\n";
  return content;
}

// Reads into a layout as the editor takes the fields, counting them.
class LayoutBuilder : public LayoutFields {
 public:
  // The texts are sized up front, so each callback's item index lands in an existing entry.
  explicit LayoutBuilder(int items) { layout.texts.resize(items); }
  LogoLayout layout;
  // One per callback, so a failed read shows how many lines were taken before it stopped.
  std::size_t fieldsRead = 0;

  void GraphicTop(int top) override { Take(layout.graphicTop, top); }
  void GraphicLeft(int left) override { Take(layout.graphicLeft, left); }
  void Bold(int item, bool on) override { Take(Style(item).bold, on); }
  void Italic(int item, bool on) override { Take(Style(item).italic, on); }
  void Underline(int item, bool on) override { Take(Style(item).underline, on); }
  void FontName(int item, const std::string& name) override { Take(Style(item).fontName, name); }
  void Size(int item, double points) override { Take(Style(item).size, points); }
  void Text(int item, const std::string& text) override { Take(layout.texts[item].text, text); }
  void Top(int item, int top) override { Take(layout.texts[item].top, top); }
  void Left(int item, int left) override { Take(layout.texts[item].left, left); }
  void Vertical(int item, bool vertical) override { Take(layout.texts[item].vertical, vertical); }

 private:
  template <typename T, typename V>
  void Take(T& field, const V& value) {
    field = value;
    ++fieldsRead;
  }
  TextItemStyle& Style(int item) { return layout.texts[item].style; }
};

LogoLayout StoreNameLayout() {
  LogoLayout layout;
  layout.graphicTop = 7;
  layout.graphicLeft = -3;
  layout.texts.resize(4);
  // The aggregate runs text, vertical, left, top, then the style's bold, italic, underline, size
  // and font name; the file writes the style first, with the font before the size, then text, top,
  // left and vertical.
  layout.texts[0] = {FixedText("みるとな商店"),
                     false,
                     12,
                     40,
                     {false, true, false, 24, FixedText("ＭＳ Ｐゴシック")}};
  // Commas and quotes are written as they stand, with no quoting.
  layout.texts[1] = {"Tel, \"03\" 1234", true, 0, 64, {true, false, true, 9.75, "IPAGothic"}};
  // Items 2 and 3 keep their default style, which the expected file shows as three False, the
  // default font and size 12.
  layout.texts[2].top = 88;
  layout.texts[3].top = 112;
  return layout;
}

TEST(LayoutFile, IsWrittenLineByLineAsTheSavedLogosHaveIt) {
  // clang-format off
  const std::string expected = FileOf({
      "7", "-3",  // the graphic
      "False", "True", "False", "ＭＳ Ｐゴシック", "24", "みるとな商店", "40", "12", "0",
      "True", "False", "True", "IPAGothic", "9.75", "Tel, \"03\" 1234", "64", "0", "1",
      "False", "False", "False", "ＭＳ Ｐゴシック", "12", "", "88", "0", "0",
      "False", "False", "False", "ＭＳ Ｐゴシック", "12", "", "112", "0", "0",
  });
  // clang-format on
  EXPECT_EQ(FormatLayoutFile(StoreNameLayout()), expected);
  // Two graphic lines plus nine per item: 2 + 4 × 9 = 38.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 38);
}

TEST(LayoutFile, ReadsBackWhatItWroteWithSizesRoundedToWholePoints) {
  LogoLayout written = StoreNameLayout();
  LayoutBuilder builder(4);
  // The item count tells the reader how many nine-line groups follow the graphic's two lines.
  EXPECT_TRUE(ReadLayoutFile(FormatLayoutFile(written), 4, builder));
  written.texts[1].style.size = 10;  // 9.75 comes back as 10
  EXPECT_EQ(builder.layout, written);
}

TEST(LayoutFile, TrimsNumbersAndTruthValuesAndRoundsHalvesToEven) {
  const std::string content = FileOf({
      " 12.5 ",
      "\t13.5",  // top, left
      " true",
      "FALSE ",
      "True",
      " IPAGothic ",
      "10.5",
      "  spaced text  ",
      "-0.5",
      "11.5",
      " 1 ",
  });
  LayoutBuilder builder(1);
  ASSERT_TRUE(ReadLayoutFile(content, 1, builder));
  const LogoLayout& layout = builder.layout;
  // 12.5 gives 12 and 13.5 gives 14: halves go to the even neighbour.
  EXPECT_EQ(layout.graphicTop, 12);
  EXPECT_EQ(layout.graphicLeft, 14);
  const TextItem& item = layout.texts[0];
  // The size 10.5 rounds to 10, and the truth values are trimmed and read in any letter case,
  // while the font name keeps its spaces.
  EXPECT_EQ(item.style, (TextItemStyle{true, false, true, 10, " IPAGothic "}))
      << "names are taken as they stand";
  EXPECT_EQ(item.text, "  spaced text  ");
  // -0.5 rounds to 0 and 11.5 to 12; " 1 " reads as vertical.
  EXPECT_EQ(item.top, 0);
  EXPECT_EQ(item.left, 12);
  EXPECT_TRUE(item.vertical);
  // LF alone ends a line too.
  LayoutBuilder again(0);
  // With no items, only the graphic's two lines are read.
  EXPECT_TRUE(ReadLayoutFile("3\n4\n", 0, again));
  EXPECT_EQ(again.layout.graphicLeft, 4);
}

TEST(LayoutFile, StopsAtTheFirstLineThatIsMissingOrDoesNotConvert) {
  const std::vector<std::string> whole = {"0",  "5",   "False", "False", "False", "IPAGothic",
                                          "24", "abc", "40",    "0",     "0"};
  struct Case {
    const char* what;
    std::size_t line;         // the line replaced (0-based)
    std::string replacement;  // "<cut>": the file ends before that line
    std::size_t fieldsRead;
  };
  // Each expected count equals the failing line's index, because each line before it made one
  // callback; the size 0.4 rounds to zero and is refused like zero.
  const Case cases[] = {
      {"empty file", 0, "<cut>", 0},
      {"top not a number", 0, "x", 0},
      {"left missing", 1, "<cut>", 1},
      {"left with a letter after it", 1, "5px", 1},
      {"truth value", 2, "yes", 2},
      {"empty font name", 5, "", 5},
      {"size zero", 6, "0.4", 6},
      {"size too large", 6, "4000", 6},
      {"text not code page 932", 7, "\x81", 7},
      {"place beyond 16 bits", 8, "40000", 8},
      {"vertical 2", 10, "2", 10},
      {"vertical missing", 10, "<cut>", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string content;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // A "<cut>" case ends the file just before its line, so nothing from that line on is
      // written.
      if (i == c.line && c.replacement == "<cut>")
        break;
      content += (i == c.line ? c.replacement : whole[i]) + "\r\n";
    }
    LayoutBuilder fields(1);
    EXPECT_FALSE(ReadLayoutFile(content, 1, fields));
    EXPECT_EQ(fields.fieldsRead, c.fieldsRead);
  }
  LayoutBuilder fields(1);
  std::string content;
  for (const std::string& line : whole)
    content += line + "\r\n";
  // Lines after the last expected field are ignored, and the read still succeeds.
  EXPECT_TRUE(ReadLayoutFile(content + "more lines\r\n", 1, fields));
  EXPECT_EQ(fields.fieldsRead, whole.size());
  EXPECT_EQ(fields.layout.texts[0].text, "abc");
  EXPECT_EQ(fields.layout.graphicLeft, 5);
}

}  // namespace
}  // namespace crestpad
