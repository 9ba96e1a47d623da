#include "vorlin/screens/printing/listing_printer.h"

#include <algorithm>

#include "tool_common/fixed_text.h"

namespace vorlin {

namespace {
constexpr int kTitleLine = 0;
constexpr int kCaptionLine = 2;
constexpr int kFirstRecordLine = 4;
}  // namespace

void ListingPrinter::Begin(std::string_view title, const std::vector<std::string>& captions) {
  document_.SetFont(tool::FixedText(kPrintFont), kPrintFontPoints);
  // A line is never less than a twip high, so that lines never pile up.
  lineHeight_ = std::max<int32_t>(document_.TextHeight(title), 1);
  document_.PrintText(0, kTitleLine * lineHeight_, title);
  PrintLine(kCaptionLine * lineHeight_, captions);
  line_ = kFirstRecordLine;
}

void ListingPrinter::AddRecord(const std::vector<std::string>& texts) {
  // A line that would pass the page's end starts a new page; a page that
  // holds no line yet is never left empty.
  if (line_ > 0 && document_.PageHeight() < (static_cast<int64_t>(line_) + 1) * lineHeight_) {
    document_.NewPage();
    line_ = 0;
  }
  PrintLine(line_ * lineHeight_, texts);
  ++line_;
}

void ListingPrinter::PrintLine(int32_t y, const std::vector<std::string>& texts) {
  int32_t x = 0;
  for (std::size_t c = 0; c < texts.size(); ++c) {
    if (c < kPrintColumnX.size())
      x = kPrintColumnX[c];
    document_.PrintText(x, y, texts[c]);
    // Without a position of its own the next column follows this text.
    x += document_.TextWidth(texts[c]);
  }
}

}  // namespace vorlin
