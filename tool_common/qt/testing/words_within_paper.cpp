/*
 * Reads each page's word boxes from the PDF and expects each page to be within one point of the
 * paper's size. It also expects each word box to lie inside its page, and returns every word's
 * text as a set.
 */
#include "tool_common/qt/testing/words_within_paper.h"

#include <gtest/gtest.h>

#include <QSizeF>
#include <vector>

#include "tool_common/testing/pdf_text.h"

namespace tool::testing {

std::set<std::string> WordsWithinPaper(const std::filesystem::path& pdf,
                                       QPageSize::PageSizeId paper) {
  std::set<std::string> words;
  const auto pages = PdfWordBoxes(pdf);
  EXPECT_TRUE(pages);
  const QSizeF size = QPageSize(paper).size(QPageSize::Point);
  // An unreadable PDF fails the EXPECT above and then yields no pages, so the set comes back
  // empty.
  for (const auto& page : pages.value_or(std::vector<PdfWordPage>{})) {
    EXPECT_NEAR(page.width, size.width(), 1);
    EXPECT_NEAR(page.height, size.height(), 1);
    for (const auto& word : page.words) {
      EXPECT_TRUE(word.left >= 0 && word.right <= page.width && word.top >= 0 &&
                  word.bottom <= page.height)
          << word.text << " at " << word.left << ".." << word.right;
      words.insert(word.text);
    }
  }
  return words;
}

}  // namespace tool::testing
