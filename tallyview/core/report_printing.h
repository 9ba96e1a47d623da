#pragma once
// The viewer's printouts on the printer object: the grid as a ruled listing,
// and the two charts as pictures one above the other. Both begin with the
// report's title, its date and time. Texts are in twips from the printable
// area's top left corner; lines and pictures in the printer's dots.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/core/report_files.h"
#include "tallyview/core/sales_grid.h"
#include "tool_common/printer.h"

namespace tallyview {

// The four opening lines: the title, an empty line, the date, a blank and
// the time, an empty line.
struct PrintHeading {
  std::string title;
  std::string date;
  std::string time;
};

// The font of the printouts (code page 932 "ＭＳ ゴシック"), and its size.
std::string ReportPrintFont();
inline constexpr double kReportPrintPoints = 10;

// The data columns the listing prints left-aligned after a blank (Trans 0
// and 1, Dept 1 and 5, Plu 1 and 4, Clerk 1); the others are right-aligned
// before a blank.
std::vector<int> ListingLeftColumns(ReportKind kind);

// The scale at which the listing fits the printable width of the document's
// paper: 1 where it fits as laid out, below it with its font and columns
// scaled down whole; nullopt where its text could no longer be read. The
// document may be one that only measures.
std::optional<double> GridListingScale(tool::PrintDocument& document, const PrintHeading& heading,
                                       const SalesGrid& grid, ReportKind kind);

// PrintGridListing: the ruled header row and a ruled row for every data row,
// eight characters in from the left; each row is a line of text with a
// quarter of its height free above and below, and a column is widened where
// its caption would not keep a full-width character free on each side; a
// data cell wider than its column is cut to it, marked "…". Every
// page begins with the heading and its number "n / m" at the right of the
// printable width, then the header row; the rows that do not fit the page's
// printable height go on to the next. The font and the columns at scale
// (GridListingScale). False when the printer did not take the document.
bool PrintGridListing(tool::PrintDocument& document, const PrintHeading& heading,
                      const SalesGrid& grid, ReportKind kind, double scale = 1);

// A chart's picture with the size it is laid out for, in twips.
struct ChartPicture {
  tool::PrintPicture picture;
  int32_t widthTwips = 0;
  int32_t heightTwips = 0;
};

// The room each chart gets on the page, in twips: the printable width, and
// half of the printable height below the heading. The document may be one
// that only measures.
struct ChartRoom {
  int32_t widthTwips = 0;
  int32_t heightTwips = 0;
};
ChartRoom ChartRoomOf(tool::PrintDocument& document);

// PrintCharts: the heading, then each chart scaled to fit its room (at 1
// when laid out for it), centred, the second below the first. False when
// the printer did not take the document.
bool PrintCharts(tool::PrintDocument& document, const PrintHeading& heading,
                 const std::array<ChartPicture, 2>& charts);

}  // namespace tallyview
