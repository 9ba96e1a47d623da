/*
 * Helpers shared by printed listings: page numbering and counts, the printable width in twips, a
 * text cut to its column, and the messages for a failed print. PrintFailureMessage chooses between
 * the printer's own refusal and a PDF write failure, which UnwrittenPdfMessage words from a file
 * and a reason.
 */
#include "tool_common/print_pages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/cp932.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace tool {

std::string PageOfPages(int page, int pages) {
  return std::to_string(page) + " / " + std::to_string(pages);
}

int32_t PrintableWidthTwips(const DeviceCaps& device) {
  if (device.dotsPerInchX <= 0)
    return 0;
  // Dots over dots per inch give inches, times 1440 twips: 4800 dots at 600 dpi give 11520 twips.
  return static_cast<int32_t>(std::lround(device.printableWidth * 1440.0 / device.dotsPerInchX));
}

int PagesFor(int items, int perPage) {
  if (items <= 0)
    return 1;
  const int each = std::max(1, perPage);
  // Rounds up: 25 items at 10 a page give 3 pages, and a perPage below 1 counts as 1.
  return (items - 1) / each + 1;
}

std::string FitToWidth(PrintDocument& document, std::string_view text, int32_t width) {
  if (document.TextWidth(text) <= width)
    return std::string(text);
  // Where each character ends; the longest beginning that fits with the
  // mark is found by halving, the widths growing with the characters kept.
  const std::string mark = FixedText("…");
  // ends[i] is the byte offset just after character i+1, so a cut never splits a two-byte
  // character.
  std::vector<std::size_t> ends;
  std::size_t end = 0;
  for (const std::string_view character : platform::Cp932Characters(text))
    ends.push_back(end += character.size());
  const auto cut = [&](std::size_t characters) {
    return std::string(text.substr(0, characters == 0 ? 0 : ends[characters - 1])) + mark;
  };
  if (document.TextWidth(mark) > width)
    return {};
  std::size_t fits = 0;  // characters
  std::size_t over = ends.size();
  // fits is always a count known to fit and over one known not to. over starts at all characters
  // because the whole text was too wide, and fits starts at 0 because the bare mark fits.
  while (over - fits > 1) {
    const std::size_t middle = fits + (over - fits) / 2;
    if (document.TextWidth(cut(middle)) <= width)
      fits = middle;
    else
      over = middle;
  }
  return cut(fits);
}

std::string UnwrittenPdfMessage(std::string_view file, std::string_view reason) {
  std::string message = FixedText("PDFファイルを書き込めないため、印刷できませんでした。");
  for (const std::string_view line : {file, reason}) {
    if (!line.empty())
      message += "\n" + std::string(line);
  }
  return message;
}

std::string UnwrittenPdfMessage(const platform::FileFailure& failure) {
  return UnwrittenPdfMessage(failure.path.empty() ? std::string() : FailedFileText(failure),
                             failure ? FixedText(FailureReason(failure.error)) : std::string());
}

std::string PrintFailureMessage(const DocumentStart& start, std::string printerRefused) {
  if (start.file.empty())
    return printerRefused;
  // A started document reports its own write failure; otherwise the failure from opening the file
  // is used, and the start's file fills a missing path.
  platform::FileFailure failure = start.document ? start.document->WriteFailure() : start.failure;
  if (failure.path.empty())
    failure.path = start.file;
  return UnwrittenPdfMessage(failure);
}

}  // namespace tool
