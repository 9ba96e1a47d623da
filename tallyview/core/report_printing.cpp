/*
 * Prints the sales grid as a ruled listing split over pages, and prints the two charts as scaled
 * pictures. ListingLayout works out the left edge of each column in twips at one font scale.
 * GridListingScale builds throwaway layouts to find the scale whose Width fits the printable
 * width, and PrintGridListing builds one at that scale and prints each page. Building a layout
 * sets the document's font, so measuring and printing at one scale see the same text widths. Texts
 * are placed in twips, while lines and pictures go through ToDevice into printer dots.
 */
#include "tallyview/core/report_printing.h"

#include <algorithm>
#include <cmath>

#include "tool_common/fixed_text.h"
#include "tool_common/print_fit.h"
#include "tool_common/print_pages.h"
#include "tool_common/printer.h"

namespace tallyview {

namespace {

using tool::kTwipsPerInch;

constexpr int32_t kBorderPen = 3;
constexpr int32_t kInnerPen = 1;

// Twips to dots, rounded: at 600 dots per inch, half an inch of twips comes to 300 dots.
int32_t Dots(int32_t twips, int32_t dotsPerInch) {
  return static_cast<int32_t>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

// The reverse of Dots; a device that reports no resolution gives 0 rather than a division by zero.
int32_t Twips(int32_t dots, int32_t dotsPerInch) {
  return dotsPerInch > 0 ? static_cast<int32_t>(std::lround(dots * kTwipsPerInch / dotsPerInch))
                         : 0;
}

// A place in twips on the device.
tool::DevicePoint ToDevice(const tool::DeviceCaps& device, int32_t x, int32_t y) {
  return {Dots(x, device.dotsPerInchX), Dots(y, device.dotsPerInchY)};
}

// Prints the opening lines; the vertical position after them.
int32_t PrintOpening(tool::PrintDocument& document, const PrintHeading& heading,
                     int32_t lineHeight) {
  // The title goes on the first line and the date and time on the third. The returned four line
  // heights leave the fourth line empty, so whatever follows starts on the fifth.
  document.PrintText(0, 0, heading.title);
  document.PrintText(0, 2 * lineHeight, heading.date + " " + heading.time);
  return 4 * lineHeight;
}

// A row is a line of text with room above and below, so that no text touches
// the rules at the printer's resolution.
int32_t RowPadding(int32_t lineHeight) {
  // A quarter of the line height, and at least 1 twip even for a tiny font: with 240-twip lines
  // the padding is 60 and a row is 360.
  return std::max<int32_t>(1, lineHeight / 4);
}

// Sets the report font at the scale and returns one line's height, at least 1, so the divisions by
// line and row heights further on never divide by zero.
int32_t StartDocument(tool::PrintDocument& document, double scale = 1) {
  document.SetFont(ReportPrintFont(), kReportPrintPoints * scale);
  return std::max<int32_t>(1, document.TextHeight(" "));
}

// The listing at a scale of its font and its columns, 1 as laid out.
class ListingLayout {
 public:
  // lineHeight_ must stay declared before padding_ and rowHeight_, because members are set in
  // declaration order and both are derived from it. The font is set here, so every TextWidth below
  // measures at this scale.
  ListingLayout(tool::PrintDocument& document, const SalesGrid& grid, ReportKind kind, double scale)
      : document_(document),
        grid_(grid),
        device_(document.Device()),
        lineHeight_(StartDocument(document, scale)),
        padding_(RowPadding(lineHeight_)),
        rowHeight_(lineHeight_ + 2 * padding_) {
    // There is one more entry than there are columns: the last one is the right edge, which
    // right() and width() read.
    columnLeft_.resize(grid_.columnCount() + 1, 0);
    left_.assign(grid_.columnCount(), false);
    // Column numbers past the grid's columns are ignored, so a kind's list may name a column that
    // a narrower grid lacks.
    for (const int column : ListingLeftColumns(kind)) {
      if (column < grid_.columnCount())
        left_[column] = true;
    }
    // ColumnLeft: eight characters in, each column as wide as the grid's, or
    // wider where its caption needs a full-width character free on each side.
    const int32_t captionMargin = document_.TextWidth(tool::FixedText("　"));
    int32_t x = document_.TextWidth("        ");
    for (int i = 0; i < grid_.columnCount(); ++i) {
      const GridColumn& column = grid_.columns()[i];
      columnLeft_[i] = x;
      // For example, a 1000-twip column at scale 0.8 gets 800 twips, unless its caption plus two
      // full-width margins is wider.
      const auto width = static_cast<int32_t>(std::lround(column.widthTwips * scale));
      x += std::max(width, document_.TextWidth(column.caption) + 2 * captionMargin);
    }
    columnLeft_[grid_.columnCount()] = x;
  }

  // The width the listing needs, in twips: its ruled rows with the ink of
  // the right border, and each opening line; the title with the last page's
  // number beside it.
  int32_t Width(const PrintHeading& heading) const {
    const int32_t ruled = right() + Twips(kBorderPen, device_.dotsPerInchX);
    // The last page's number is the one measured, since no page number is larger than the page
    // count.
    const std::string number = tool::PageOfPages(pages(), pages());
    const int32_t titled = document_.TextWidth(heading.title + "  " + number);
    return std::max({ruled, titled, document_.TextWidth(heading.date + " " + heading.time)});
  }

  void Print(const PrintHeading& heading) {
    const int pages = this->pages();
    const int32_t pageWidth = tool::PrintableWidthTwips(device_);
    const int rowsPerPage = this->rowsPerPage();
    // r carries over from page to page, so each page goes on from the row where the previous one
    // stopped.
    int r = 0;
    for (int page = 1; page <= pages; ++page) {
      if (page > 1)
        document_.NewPage();
      // Every page carries the heading and its number, so that a loose
      // sheet still tells what it is.
      y_ = PrintOpening(document_, heading, lineHeight_);
      const std::string number = tool::PageOfPages(page, pages);
      // Right-aligned to the printable width; placed at 0 when the number is wider than the page.
      document_.PrintText(std::max(0, pageWidth - document_.TextWidth(number)), 0, number);
      HeaderRow();
      for (int n = 0; n < rowsPerPage && r < grid_.rowCount(); ++n, ++r)
        DataRow(r);
      // Closes the page with a thick rule under the last row printed on it.
      Across(y_, kBorderPen);
    }
  }

 private:
  int rowsPerPage() const {
    // The room below the opening lines and the header row, divided by the row height, with at
    // least one row per page. For example, a 10000-twip page with 240-twip lines and 360-twip rows
    // gives (10000 - 1320) / 360 = 24 rows.
    const int32_t firstRow = 4 * lineHeight_ + rowHeight_;
    return std::max(1, (document_.PageHeight() - firstRow) / std::max<int32_t>(1, rowHeight_));
  }
  int pages() const { return tool::PagesFor(grid_.rowCount(), rowsPerPage()); }
  int columns() const { return grid_.columnCount(); }
  int32_t right() const { return columnLeft_[columns()]; }
  int32_t width(int column) const { return columnLeft_[column + 1] - columnLeft_[column]; }

  void Across(int32_t y, int32_t pen) {
    document_.DrawLine(ToDevice(device_, columnLeft_[0], y), ToDevice(device_, right(), y), pen);
  }
  void Down(int32_t x, int32_t top, int32_t bottom, int32_t pen) {
    document_.DrawLine(ToDevice(device_, x, top), ToDevice(device_, x, bottom), pen);
  }
  // The left border thick, the inner lines thin, the right border thick.
  void Verticals(int32_t top) {
    for (int i = 0; i < columns(); ++i)
      Down(columnLeft_[i], top, y_, i == 0 ? kBorderPen : kInnerPen);
    Down(right(), top, y_, kBorderPen);
  }

  // Each caption is centred in its column, and the rule above it is thick because it opens the
  // table. Verticals is called after y_ has moved on, so the lines run down to the row's bottom.
  void HeaderRow() {
    const int32_t top = y_;
    for (int i = 0; i < columns(); ++i) {
      const std::string& caption = grid_.columns()[i].caption;
      const int32_t textWidth = document_.TextWidth(caption);
      document_.PrintText(columnLeft_[i] + (width(i) - textWidth) / 2, top + padding_, caption);
    }
    Across(top, kBorderPen);
    y_ += rowHeight_;
    Verticals(top);
  }

  void DataRow(int row) {
    const int32_t top = y_;
    Across(top, kInnerPen);
    const int32_t blank = document_.TextWidth(" ");
    for (int i = 0; i < columns(); ++i) {
      // A cell wider than its column, a blank kept on each side, is cut to it.
      const std::string cell =
          tool::FitToWidth(document_, grid_.Cell(row, i), width(i) - 2 * blank);
      // A left-aligned cell gets a leading blank and a right-aligned one a trailing blank. These
      // are the blanks FitToWidth left room for, so text never meets a rule.
      if (left_[i]) {
        document_.PrintText(columnLeft_[i], top + padding_, " " + cell);
      } else {
        const std::string text = cell + " ";
        document_.PrintText(columnLeft_[i + 1] - document_.TextWidth(text), top + padding_, text);
      }
    }
    y_ += rowHeight_;
    Verticals(top);
  }

  tool::PrintDocument& document_;
  const SalesGrid& grid_;
  // The device's capabilities, read once when the layout is built.
  const tool::DeviceCaps device_;
  const int32_t lineHeight_;
  const int32_t padding_;
  const int32_t rowHeight_;
  // The top of the next row in twips; Print resets it on each page, and each row adds rowHeight_.
  int32_t y_ = 0;
  std::vector<int32_t> columnLeft_;
  // For each column, whether it is printed left-aligned.
  std::vector<bool> left_;
};

}  // namespace

std::string ReportPrintFont() {
  return tool::FixedText("ＭＳ ゴシック");
}

// Dept and Plu left-align one more column in print than GridLeftColumns does in the grid.
std::vector<int> ListingLeftColumns(ReportKind kind) {
  switch (kind) {
    case ReportKind::kTrans:
      return {0, 1};
    case ReportKind::kDept:
      return {1, 5};
    case ReportKind::kPlu:
      return {1, 4};
    case ReportKind::kClerk:
      return {1};
    case ReportKind::kHourly:
      return {};
  }
  return {};
}

std::optional<double> GridListingScale(tool::PrintDocument& document, const PrintHeading& heading,
                                       const SalesGrid& grid, ReportKind kind) {
  // Each trial scale builds a new layout, which sets the font again. PrintGridListing builds its
  // own layout, so the font of the last trial never reaches the printout.
  return tool::FitWidthScale(
      kReportPrintPoints, tool::PrintableWidthTwips(document.Device()),
      [&](double scale) { return ListingLayout(document, grid, kind, scale).Width(heading); });
}

bool PrintGridListing(tool::PrintDocument& document, const PrintHeading& heading,
                      const SalesGrid& grid, ReportKind kind, double scale) {
  // The layout is built again here, so the font and the column edges match the scale passed in.
  ListingLayout(document, grid, kind, scale).Print(heading);
  return document.EndDocument();
}

ChartRoom ChartRoomOf(tool::PrintDocument& document) {
  // The four opening line heights are measured at the unscaled font, as PrintCharts uses them, so
  // the room matches where the charts go; a page too short for them gives a height of 0.
  const int32_t top = 4 * StartDocument(document);
  return {tool::PrintableWidthTwips(document.Device()),
          std::max<int32_t>(0, (document.PageHeight() - top) / 2)};
}

bool PrintCharts(tool::PrintDocument& document, const PrintHeading& heading,
                 const std::array<ChartPicture, 2>& charts) {
  const int32_t lineHeight = StartDocument(document);
  int32_t y = PrintOpening(document, heading, lineHeight);
  const tool::DeviceCaps device = document.Device();
  // The printable width turned from dots into twips; it is 0 without a resolution, and that makes
  // every chart's scale 0.
  const double usableWidth =
      device.dotsPerInchX > 0 ? device.printableWidth * kTwipsPerInch / device.dotsPerInchX : 0;
  const double halfHeight = (document.PageHeight() - y) / 2.0;
  for (const ChartPicture& chart : charts) {
    // A chart with no laid-out size is skipped, and no gap is left for it.
    if (chart.widthTwips <= 0 || chart.heightTwips <= 0)
      continue;
    // The smaller of the two ratios keeps the chart's proportions: an 8000×6000 chart in a
    // 9000-wide, 4500-high room gets min(0.75, 1.125) = 0.75, which draws it at 6000×4500.
    const double scale = std::min(halfHeight / chart.heightTwips, usableWidth / chart.widthTwips);
    const auto height = static_cast<int32_t>(std::lround(chart.heightTwips * scale));
    const auto width = static_cast<int32_t>(std::lround(chart.widthTwips * scale));
    const auto left = static_cast<int32_t>(std::lround((usableWidth - width) / 2));
    const tool::DevicePoint topLeft = ToDevice(device, left, y);
    const tool::DevicePoint bottomRight = ToDevice(device, left + width, y + height);
    document.DrawPicture({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, chart.picture);
    // y moves down by the drawn height, so the second chart sits directly under the first.
    y += height;
  }
  return document.EndDocument();
}

}  // namespace tallyview
