#include "vorlin/screens/printing/listing_printer.h"

#include <algorithm>

#include "tool_common/fixed_text.h"
#include "tool_common/print_pages.h"

namespace vorlin {

namespace {
constexpr int kTitleLine = 0;
constexpr int kCaptionLine = 2;
constexpr int kFirstRecordLine = 4;
}  // namespace

void ListingPrinter::Begin(std::string_view title, const std::vector<std::string>& captions,
                           int records) {
  document_.SetFont(tool::FixedText(kPrintFont), kPrintFontPoints);
  // A line is never less than a twip high, so that lines never pile up.
  lineHeight_ = std::max<int32_t>(document_.TextHeight(title), 1);
  padding_ = std::max<int32_t>(lineHeight_ / 4, 1);
  title_ = title;
  captions_ = captions;

  // A caption keeps a full-width character free before the next column.
  const int32_t gap = document_.TextWidth(tool::FixedText("　"));
  columnX_.assign(kPrintColumnX.begin(), kPrintColumnX.end());
  for (std::size_t c = 1; c < columnX_.size() && c < captions.size(); ++c) {
    columnX_[c] =
        std::max(columnX_[c], columnX_[c - 1] + document_.TextWidth(captions[c - 1]) + gap);
  }

  // Every line up to the page's end holds a record, one at least.
  const int lines = static_cast<int>(document_.PageHeight() / linePitch());
  recordsPerPage_ = std::max(1, lines - kFirstRecordLine);
  pages_ = tool::PagesFor(records, recordsPerPage_);
  page_ = 1;
  PrintPageTop();
}

void ListingPrinter::PrintPageTop() {
  const int32_t y = kTitleLine * linePitch() + padding_;
  document_.PrintText(0, y, title_);
  const std::string number = tool::PageOfPages(page_, std::max(pages_, page_));
  const int32_t right = tool::PrintableWidthTwips(document_.Device());
  document_.PrintText(std::max(0, right - document_.TextWidth(number)), y, number);
  PrintLine(kCaptionLine, captions_);
  line_ = kFirstRecordLine;
}

void ListingPrinter::AddRecord(const std::vector<std::string>& texts) {
  if (line_ >= kFirstRecordLine + recordsPerPage_) {
    document_.NewPage();
    ++page_;
    PrintPageTop();
  }
  PrintLine(line_, texts);
  ++line_;
}

void ListingPrinter::PrintLine(int line, const std::vector<std::string>& texts) {
  const int32_t y = line * linePitch() + padding_;
  int32_t x = 0;
  for (std::size_t c = 0; c < texts.size(); ++c) {
    if (c < columnX_.size())
      x = columnX_[c];
    document_.PrintText(x, y, texts[c]);
    // Without a position of its own the next column follows this text.
    x += document_.TextWidth(texts[c]);
  }
}

}  // namespace vorlin
