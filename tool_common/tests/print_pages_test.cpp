// What the printed listings share: a text cut to its column, and what a
// print that did not come out tells.

#include "tool_common/print_pages.h"

#include <gtest/gtest.h>

#include "tool_common/failure_words.h"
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

// A print that did not come out: a printer's own words; a PDF file named
// with why, as a failed store tells it (a full disk as such), whether it
// could not be opened or not be written whole.
TEST(PrintFailureMessage, TellsAPdfFileWithWhyAsAFailedStoreDoes) {
  const std::string own = "PDFファイルを書き込めないため、印刷できませんでした。";
  struct Case {
    const char* what;
    std::filesystem::path file;  // empty: a printer
    std::error_code error;
    bool refused;      // the document does not start, else its end fails
    std::string told;  // UTF-8
  };
  const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
  const std::error_code folder = std::make_error_code(std::errc::is_a_directory);
  const Case cases[] = {
      {"a printer", {}, {}, true, "the printer's words"},
      {"a full disk", "/home/shop/売上日報.pdf", full, false,
       "\n/home/shop/売上日報.pdf\n" + FailureReason(full)},
      {"a folder in the file's place", "/home/shop/a.pdf", folder, true,
       "\n/home/shop/a.pdf\n" + FailureReason(folder)},
      {"no reason known", "/home/shop/a.pdf", {}, true, "\n/home/shop/a.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FakePrinter printer;
    printer.file = c.file;
    printer.fileError = c.error;
    printer.refusesDocuments = c.refused;
    DocumentStart start = printer.StartDocument("t", {});
    ASSERT_EQ(start.document == nullptr, c.refused);
    if (start.document) {
      EXPECT_FALSE(start.document->EndDocument());
    }
    const std::string expected = c.file.empty() ? std::string(c.told) : FixedText(own + c.told);
    EXPECT_EQ(PrintFailureMessage(start, "the printer's words"), expected);
  }
}

}  // namespace
}  // namespace tool
