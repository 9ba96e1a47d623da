/*
 * Lays out and prints a record listing on a tool::PrintDocument. Print and each trial of FitScale
 * start with Layout, which sets the scaled font, line height, padding, column positions, records
 * per page and page count. FitScale measures the widest line at each scale that
 * tool::FitWidthScale tries, and the object keeps the layout of the last scale tried. Print then
 * writes a page top and the records, and starts a new page whenever the record lines are used up.
 */
#include "vorlin/screens/printing/listing_printer.h"

#include <algorithm>
#include <cmath>

#include "tool_common/fixed_text.h"
#include "tool_common/print_fit.h"
#include "tool_common/print_pages.h"

namespace vorlin {

namespace {
constexpr int kTitleLine = 0;
constexpr int kCaptionLine = 2;
constexpr int kFirstRecordLine = 4;
}  // namespace

void ListingPrinter::Layout(std::string_view title, const std::vector<std::string>& captions,
                            const std::vector<std::vector<std::string>>& records, double scale) {
  document_.SetFont(tool::FixedText(kPrintFont), kPrintFontPoints * scale);
  // A line is never less than a twip high, so that lines never pile up.
  lineHeight_ = std::max<int32_t>(document_.TextHeight(title), 1);
  // For example, a 180-twip line gets 45 twips of padding, so linePitch is 180 + 90 = 270.
  padding_ = std::max<int32_t>(lineHeight_ / 4, 1);
  printableWidth_ = tool::PrintableWidthTwips(document_.Device());
  title_ = title;
  captions_ = captions;
  PlaceColumns(captions, records, scale);

  // Every line up to the page's end holds a record, one at least.
  const int lines = static_cast<int>(document_.PageHeight() / linePitch());
  // A page 15000 twips high at a pitch of 270 has 55 lines; less the four top lines, it holds 51
  // records.
  recordsPerPage_ = std::max(1, lines - kFirstRecordLine);
  // The page count feeds the "n / m" numbers and the width of the title line.
  pages_ = tool::PagesFor(static_cast<int>(records.size()), recordsPerPage_);
}

std::optional<double> ListingPrinter::FitScale(
    std::string_view title, const std::vector<std::string>& captions,
    const std::vector<std::vector<std::string>>& records) {
  return tool::FitWidthScale(kPrintFontPoints, tool::PrintableWidthTwips(document_.Device()),
                             [&](double scale) {
                               Layout(title, captions, records, scale);
                               return Width(records);
                             });
}

void ListingPrinter::Print(std::string_view title, const std::vector<std::string>& captions,
                           const std::vector<std::vector<std::string>>& records, double scale) {
  Layout(title, captions, records, scale);
  // A previous Print leaves page_ at its last page, so it is reset here.
  page_ = 1;
  PrintPageTop();
  int line = kFirstRecordLine;
  for (const std::vector<std::string>& record : records) {
    // The record lines of a page run from kFirstRecordLine to kFirstRecordLine + recordsPerPage_ -
    // 1.
    if (line >= kFirstRecordLine + recordsPerPage_) {
      document_.NewPage();
      ++page_;
      PrintPageTop();
      line = kFirstRecordLine;
    }
    PrintLine(line++, record);
  }
}

void ListingPrinter::PlaceColumns(const std::vector<std::string>& captions,
                                  const std::vector<std::vector<std::string>>& records,
                                  double scale) {
  // The widest text of each column that has a position of its own.
  std::vector<int32_t> widest(kPrintColumnX.size(), 0);
  // Texts past the last fixed column are not measured, since they have no position to push.
  const auto measure = [&](const std::vector<std::string>& texts) {
    for (std::size_t c = 0; c < texts.size() && c < widest.size(); ++c)
      widest[c] = std::max(widest[c], document_.TextWidth(texts[c]));
  };
  measure(captions);
  for (const std::vector<std::string>& record : records)
    measure(record);
  // Each column keeps a full-width character free before the next.
  const int32_t gap = document_.TextWidth(tool::FixedText("　"));
  columnX_.clear();
  for (const int32_t x : kPrintColumnX)
    columnX_.push_back(static_cast<int32_t>(std::lround(x * scale)));
  for (std::size_t c = 1; c < columnX_.size(); ++c)
    columnX_[c] = std::max(columnX_[c], columnX_[c - 1] + widest[c - 1] + gap);
}

int32_t ListingPrinter::LineWidth(const std::vector<std::string>& texts) const {
  int32_t x = 0;
  // Mirrors PrintLine without the cut, so FitScale measures texts at their full width.
  for (std::size_t c = 0; c < texts.size(); ++c) {
    if (c < columnX_.size())
      x = columnX_[c];
    x += document_.TextWidth(texts[c]);
  }
  return x;
}

int32_t ListingPrinter::Width(const std::vector<std::vector<std::string>>& records) const {
  // The last page's number is used because its page part has the most digits.
  const std::string number = tool::PageOfPages(pages_, pages_);
  int32_t width = std::max(document_.TextWidth(title_ + "  " + number), LineWidth(captions_));
  for (const std::vector<std::string>& record : records)
    width = std::max(width, LineWidth(record));
  return width;
}

void ListingPrinter::PrintPageTop() {
  const int32_t y = kTitleLine * linePitch() + padding_;
  document_.PrintText(0, y, title_);
  const std::string number = tool::PageOfPages(page_, pages_);
  // The number is right-aligned to the printable width, but never left of x 0 when it is wider
  // than that.
  document_.PrintText(std::max(0, printableWidth_ - document_.TextWidth(number)), y, number);
  PrintLine(kCaptionLine, captions_);
}

void ListingPrinter::PrintLine(int line, const std::vector<std::string>& texts) {
  const int32_t y = line * linePitch() + padding_;
  int32_t x = 0;
  for (std::size_t c = 0; c < texts.size(); ++c) {
    if (c < columnX_.size())
      x = columnX_[c];
    // Cut at the printable width rather than lost past the paper's edge.
    const std::string text = tool::FitToWidth(document_, texts[c], printableWidth_ - x);
    document_.PrintText(x, y, text);
    // Without a position of its own the next column follows this text.
    x += document_.TextWidth(text);
  }
}

}  // namespace vorlin
