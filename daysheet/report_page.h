#pragma once
// The daily report page, drawn in the printer's dots from a margin of
// 200/256 inch: the date and time, the title, the header boxes, the table
// boxes with their cells, and the comment box. Lengths are given in 1/256
// inch and turned into dots one by one, each truncated. The page needs
// 7.23 x 10.55 inches of paper; on smaller paper the whole page, margins and
// fonts, is scaled down until it fits the printable area.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "daysheet/daily_report.h"
#include "tool_common/print_fit.h"
#include "tool_common/printer.h"

namespace daysheet {

// The page font, "ＭＳ ゴシック" (UTF-8), and the title font of the same face.
inline constexpr std::string_view kPageFontFace = "ＭＳ ゴシック";
inline constexpr double kPageFontPoints = 11;
inline constexpr double kTitleFontPoints = 14;
inline constexpr int32_t kPenWidth = 3;

struct PageGeometry {
  tool::DeviceCaps device;
  double scale = 1;  // of every length and font, below 1 on small paper
  int32_t x0 = 0;    // left edge of the page's content
  int32_t y0 = 0;    // top edge
  // Column edges e(-1) to e(6): edges[k + 1] is e(k).
  std::array<int32_t, 8> edges{};
  int32_t rowHeight = 0;  // H
  int32_t tableTop = 0;   // A

  // A length in 1/256 inch as dots at the page's scale, truncated.
  int32_t Horizontal(int32_t units) const;
  int32_t Vertical(int32_t units) const;
  int32_t Edge(int32_t column) const { return edges[static_cast<std::size_t>(column + 1)]; }
  int32_t RowTop(int32_t row) const { return tableTop + row * rowHeight; }
  // The lowest dot the page draws on: the bottom of the comment box.
  int32_t Bottom() const;
  // Whether the page lies within the printable area, its lines' ink included.
  bool Fits() const;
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

// The cell height in dots of the page font at a size in points.
using LineHeightAt = std::function<int32_t(double points)>;
// A cell as high as the characters, as the page font's is: the estimate
// before a document is started.
LineHeightAt CharacterHeightOn(const tool::DeviceCaps& device);

// The geometry at which the page fits the printable area: as laid out where
// it fits so; else scaled down, margins and fonts included, so that the page
// with a margin as wide as its left one on the right and below fills the
// paper (smaller still where the printable area asks for it). Nullopt when
// the page font could no longer be read (tool::ReadableAt).
std::optional<PageGeometry> FitPage(const tool::DeviceCaps& device, const PageOrigin& origin,
                                    const LineHeightAt& lineHeight);

enum class PageResult {
  kDrawn,
  kMarginTooWide,  // nothing drawn
  kNoFont,         // the page font is missing: nothing drawn
  // Even scaled down the page would not be readable, or a text would not
  // stand whole in its cell at a readable size: nothing drawn.
  kPaperTooSmall,
};

// Draws the page on the document's current page. A text wider than its cell
// is drawn in a smaller font that fits it, down to the smallest readable
// size (tool::kSmallestPrintPoints): no character is cut at the cell's edge.
PageResult DrawDailyReport(tool::PrintDocument& document, const DailyReport& report);
// What DrawDailyReport would give on the document, drawing nothing: so that
// a document that only measures tells it before a print starts.
PageResult CheckDailyReport(tool::PrintDocument& document, const DailyReport& report);

}  // namespace daysheet
