// What the printed listings share: a text cut to its column.

#include "tool_common/print_pages.h"

#include <gtest/gtest.h>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_printer.h"

namespace tool {
namespace {

TEST(FitToWidth, KeepsWhatFitsAndCutsTheRestAfterAWholeCharacterWithAMark) {
  // The fake printer's bytes are 90 twips wide; the mark "…" is two bytes.
  struct Case {
    const char* text;  // UTF-8
    int32_t width;
    const char* fitted;
  };
  const Case cases[] = {
      {"12345", 450, "12345"},        // exactly as wide
      {"123456", 450, "123…"},        // 3 bytes and the mark
      {"売上売上", 720, "売上売上"},  // four double-byte characters
      {"売上売上", 719, "売上…"},     // never half a character
      {"売上売上", 539, "売…"},
      {"a売上x", 450, "a売…"},  // mixed widths
      {"abc", 179, ""},         // not even the mark fits
      {"abc", 180, "…"},
      {"", 0, ""},
  };
  testing::FakePrinter printer;
  auto document = printer.BeginDocument("t");
  for (const Case& c : cases) {
    EXPECT_EQ(FitToWidth(*document, FixedText(c.text), c.width), FixedText(c.fitted))
        << c.text << " in " << c.width;
  }
}

TEST(UnwrittenPdfMessage, NamesTheFileWhenItHasAName) {
  EXPECT_EQ(UnwrittenPdfMessage("/home/shop/report.pdf"),
            FixedText("PDFファイルを書き込めないため、印刷できませんでした。\n"
                      "/home/shop/report.pdf\n"
                      "書き込めるフォルダを選んで、もう一度印刷してください。"));
  EXPECT_EQ(UnwrittenPdfMessage(""),
            FixedText("PDFファイルを書き込めないため、印刷できませんでした。\n"
                      "書き込めるフォルダを選んで、もう一度印刷してください。"));
}

}  // namespace
}  // namespace tool
