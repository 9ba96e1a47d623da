#pragma once
// The daily report page, drawn in the printer's dots from a margin of
// 200/256 inch: the date and time, the title, the header boxes, the table
// boxes with their cells, and the comment box. Lengths are given in 1/256
// inch and turned into dots one by one, each truncated.

#include <array>
#include <cstdint>
#include <optional>

#include "daysheet/daily_report.h"
#include "tool_common/printer.h"

namespace daysheet {

// The page font, "ＭＳ ゴシック" (UTF-8), and the title font of the same face.
inline constexpr std::string_view kPageFontFace = "ＭＳ ゴシック";
inline constexpr double kPageFontPoints = 11;
inline constexpr double kTitleFontPoints = 14;
inline constexpr int32_t kPenWidth = 3;

struct PageGeometry {
  tool::DeviceCaps device;
  int32_t x0 = 0;  // left edge of the page's content
  int32_t y0 = 0;  // top edge
  // Column edges e(-1) to e(6): edges[k + 1] is e(k).
  std::array<int32_t, 8> edges{};
  int32_t rowHeight = 0;  // H
  int32_t tableTop = 0;   // A

  // A length in 1/256 inch as dots, truncated.
  int32_t Horizontal(int32_t units) const;
  int32_t Vertical(int32_t units) const;
  int32_t Edge(int32_t column) const { return edges[static_cast<std::size_t>(column + 1)]; }
  int32_t RowTop(int32_t row) const { return tableTop + row * rowHeight; }
};

// The printer's margins: the page's top left corner (X0, Y0), nullopt when
// an unprintable margin on any side is wider than 200/256 inch.
struct PageOrigin {
  int32_t x0 = 0;
  int32_t y0 = 0;
};
std::optional<PageOrigin> CheckPageMargins(const tool::DeviceCaps& device);

// The geometry for a page font whose character cell is lineHeight dots high.
PageGeometry MakePageGeometry(const tool::DeviceCaps& device, const PageOrigin& origin,
                              int32_t lineHeight);

enum class PageResult {
  kDrawn,
  kMarginTooWide,  // nothing drawn
  kNoFont,         // the page font is missing: nothing drawn
};

// Draws the page on the document's current page.
PageResult DrawDailyReport(tool::PrintDocument& document, const DailyReport& report);

}  // namespace daysheet
