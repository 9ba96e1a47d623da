#pragma once
// The layout of a printed record listing, in twips: every line is as high as
// the title in the print font with a quarter of that height free above and
// below. Every page holds the title on line 0 with the page's number "n / m"
// at the right of the printable width, the captions on line 2 and the records
// from line 4, one line each; a record goes to the next page when its line
// would pass the page's printable height. Columns stand at fixed x positions,
// moved right where a text of the column before (its caption or a record's)
// would come closer than a full-width character, so that no text runs over
// another; a column beyond them follows the text of the column before it.
// On paper too narrow for the widest line the whole listing, font and
// positions, is scaled down to fit it (FitScale), as long as it can be read.

#include <array>
#include <cstdint>
#include <optional>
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

  // The scale at which every line fits the printable width: 1 where it does
  // as laid out; nullopt where the listing could no longer be read. The
  // document may be one that only measures.
  std::optional<double> FitScale(std::string_view title, const std::vector<std::string>& captions,
                                 const std::vector<std::vector<std::string>>& records);

  // The print font, the line height, the columns as wide as their texts
  // ask, all at scale, and every page: title, captions and records, one
  // line a record. A text that would still pass the printable width is cut
  // there, marked "…".
  void Print(std::string_view title, const std::vector<std::string>& captions,
             const std::vector<std::vector<std::string>>& records, double scale = 1);
  // Ends the document; false when the printer refused it.
  bool End() { return document_.EndDocument(); }

  int32_t lineHeight() const { return lineHeight_; }
  // The distance from one line to the next.
  int32_t linePitch() const { return lineHeight_ + 2 * padding_; }
  int recordsPerPage() const { return recordsPerPage_; }

 private:
  void Layout(std::string_view title, const std::vector<std::string>& captions,
              const std::vector<std::vector<std::string>>& records, double scale);
  void PlaceColumns(const std::vector<std::string>& captions,
                    const std::vector<std::vector<std::string>>& records, double scale);
  // The right end of a line's last text, in twips.
  int32_t LineWidth(const std::vector<std::string>& texts) const;
  // The widest line: the title with the last page's number, the captions
  // and every record.
  int32_t Width(const std::vector<std::vector<std::string>>& records) const;
  void PrintPageTop();
  void PrintLine(int line, const std::vector<std::string>& texts);

  tool::PrintDocument& document_;
  std::string title_;
  std::vector<std::string> captions_;
  std::vector<int32_t> columnX_;
  int32_t printableWidth_ = 0;
  int32_t lineHeight_ = 1;
  int32_t padding_ = 1;
  int recordsPerPage_ = 1;
  int pages_ = 1;
  int page_ = 1;
};

}  // namespace vorlin
