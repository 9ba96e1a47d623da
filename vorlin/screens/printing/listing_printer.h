#pragma once
// The layout of a printed record listing, in twips: every line as high as the
// title in the print font; on the first page the title on line 0, the
// captions on line 2 and the records from line 4, one line each; later pages
// hold records only, from line 0. A record goes to a new page when its line
// would pass the page's printable height. Columns stand at fixed x positions;
// a column beyond them follows the text of the column before it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/printer.h"

namespace vorlin {

inline constexpr std::array<int32_t, 9> kPrintColumnX = {0,    900,  3300, 4200, 5000,
                                                         6000, 6900, 9300, 10200};
// The print font (UTF-8; the printer is given its code page 932 form).
inline constexpr std::string_view kPrintFont = "ＭＳ Ｐゴシック";
inline constexpr double kPrintFontPoints = 9;

class ListingPrinter {
 public:
  explicit ListingPrinter(tool::PrintDocument& document) : document_(document) {}

  // The print font, the line height, the title and the captions.
  void Begin(std::string_view title, const std::vector<std::string>& captions);
  // One record's line.
  void AddRecord(const std::vector<std::string>& texts);
  // Ends the document; false when the printer refused it.
  bool End() { return document_.EndDocument(); }

  int32_t lineHeight() const { return lineHeight_; }

 private:
  void PrintLine(int32_t y, const std::vector<std::string>& texts);

  tool::PrintDocument& document_;
  int32_t lineHeight_ = 1;
  int line_ = 0;  // the line the next record takes on the current page
};

}  // namespace vorlin
