#include "daysheet/report_page.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "tool_common/fixed_text.h"

namespace daysheet {
namespace {

using tool::DeviceRect;
using tool::HorizontalPlacement;
using tool::VerticalPlacement;

// Lengths of the page in 1/256 inch.
constexpr int32_t kMargin = 200;
constexpr std::array<int32_t, 7> kColumnWidths = {300, 200, 250, 70, 380, 200, 250};
constexpr int32_t kRowPadding = 6;
constexpr int32_t kTableTop = 550;
constexpr int32_t kTitleTop = 140;
constexpr int32_t kHeaderTop = 320;
constexpr int32_t kCommentTop = 1960;
constexpr int32_t kTextInsetX = 6;
constexpr int32_t kTextInsetY = 3;

// How a text stands in its rectangle, numbered as the page's layout numbers
// them: 0 left, 1 centred, 2 right, each at the top; 4 left and 5 centred,
// each halfway down.
enum Placement : int32_t {
  kLeftTop = 0,
  kCentreTop = 1,
  kRightTop = 2,
  kLeftMiddle = 4,
  kCentreMiddle = 5,
};

int32_t ToDots(int32_t units, int32_t dotsPerInch, double scale = 1) {
  return static_cast<int32_t>(units * static_cast<double>(dotsPerInch) * scale / 256);
}

// The left blocks of the table area: rows, and the rows over which the
// lines at e(0) and e(1) run.
struct LeftBlock {
  const char* heading;  // UTF-8
  int32_t firstRow;
  int32_t lastRow;
  int32_t itemLineFirst;
  int32_t itemLineLast;
  int32_t countLineFirst;
  int32_t countLineLast;
};

constexpr LeftBlock kLeftBlocks[] = {
    {"売上", 0, 4, 1, 4, 1, 1},           {"取引", 6, 8, 7, 8, 7, 7},
    {"決済", 10, 14, 11, 14, 11, 14},     {"戻品・訂正", 16, 20, 17, 20, 17, 20},
    {"現金在高", 22, 29, 23, 29, 23, 26},
};
constexpr int32_t kDepartmentLastRow = 24;
constexpr int32_t kBudgetTopRow = 26;
constexpr int32_t kCommentRows = 11;
// The page across, and down to the comment box, with a margin on each side.
constexpr int32_t kSheetWidth = 2 * kMargin + 300 + 200 + 250 + 70 + 380 + 200 + 250;
constexpr int32_t kSheetHeightToComment = 2 * kMargin + kCommentTop;

// Draws the page, or with drawing off only measures its texts: whether
// each stands whole in its rectangle, in the font in use or shrunk to fit.
class PageDrawer {
 public:
  PageDrawer(tool::PrintDocument& document, const PageGeometry& page, std::string face,
             bool drawing)
      : document_(document),
        page_(page),
        face_(std::move(face)),
        points_(kPageFontPoints * page.scale),
        drawing_(drawing) {}

  // Whether every text stood whole in its rectangle at a readable size.
  bool everyTextFits() const { return everyTextFits_; }

  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (drawing_)
      document_.DrawLine({x1, y1}, {x2, y2}, kPenWidth);
  }

  // An outline from the top left corner round, nothing filled.
  void Box(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Line(left, top, right, top);
    Line(right, top, right, bottom);
    Line(right, bottom, left, bottom);
    Line(left, bottom, left, top);
  }

  // A box of rowCount rows with a line at each inner row boundary.
  void DrawRowBox(int32_t x, int32_t y, int32_t width, int32_t rowHeight, int32_t rowCount) {
    Box(x, y, x + width, y + rowHeight * rowCount);
    for (int32_t k = 1; k < rowCount; ++k)
      Line(x, y + k * rowHeight, x + width, y + k * rowHeight);
  }

  // A vertical line at x over the table rows first to last.
  void RowsLine(int32_t x, int32_t first, int32_t last) {
    Line(x, page_.RowTop(first), x, page_.RowTop(last + 1));
  }

  // A text too wide for its rectangle is drawn in a smaller font, so that
  // no character (a figure's sign) is lost at the edge.
  void DrawCellText(std::string_view text, const DeviceRect& rect, int32_t placement) {
    if (text.empty())
      return;
    const DeviceRect inset{
        rect.left + page_.Horizontal(kTextInsetX), rect.top + page_.Vertical(kTextInsetY),
        rect.right - page_.Horizontal(kTextInsetX), rect.bottom - page_.Vertical(kTextInsetY)};
    const std::optional<double> points = PointsToFit(text, inset.right - inset.left);
    if (!points) {
      everyTextFits_ = false;
      return;
    }
    if (!drawing_)
      return;
    const HorizontalPlacement horizontal = placement == kCentreTop || placement == kCentreMiddle
                                               ? HorizontalPlacement::kCentre
                                           : placement == kRightTop ? HorizontalPlacement::kRight
                                                                    : HorizontalPlacement::kLeft;
    const VerticalPlacement vertical = placement == kLeftMiddle || placement == kCentreMiddle
                                           ? VerticalPlacement::kCentre
                                           : VerticalPlacement::kTop;
    if (*points == points_) {
      document_.DrawTextInRect(inset, horizontal, vertical, text);
      return;
    }
    const int32_t lineHeight = document_.DeviceLineHeight();
    document_.SetFont(face_, *points);
    DeviceRect shrunk = inset;
    // A shrunk text placed at the top stands on the line its neighbours stand on.
    if (vertical == VerticalPlacement::kTop)
      shrunk.top += lineHeight - document_.DeviceLineHeight();
    document_.DrawTextInRect(shrunk, horizontal, vertical, text);
    document_.SetFont(face_, points_);
  }

  void DrawFixedText(const char* utf8, const DeviceRect& rect, int32_t placement) {
    DrawCellText(tool::FixedText(utf8), rect, placement);
  }

  void DrawDateAndTime(const DailyReport& report) {
    const int32_t y0 = page_.y0;
    const int32_t h = page_.rowHeight;
    DrawCellText(report.dateText, {page_.Edge(-1), y0, page_.Edge(6), y0 + h}, kRightTop);
    DrawCellText(report.timeText, {page_.Edge(-1), y0 + h, page_.Edge(6), y0 + 2 * h}, kRightTop);
  }

  // The title box, 25 % wider than the title in the title font and twice its
  // height, centred over both tables; left out when there is no title font.
  void DrawTitle() {
    if (!document_.SetFont(face_, kTitleFontPoints * page_.scale))
      return;
    points_ = kTitleFontPoints * page_.scale;
    const std::string title = tool::FixedText("売上日報");
    const int32_t width = static_cast<int32_t>(1.25 * document_.DeviceTextWidth(title));
    const int32_t height = 2 * document_.DeviceLineHeight();
    const int32_t fullWidth = page_.Edge(6) - page_.x0;
    const int32_t left = page_.x0 + (fullWidth - width) / 2;
    const int32_t top = page_.y0 + page_.Vertical(kTitleTop);
    Box(left, top, left + width, top + height);
    DrawCellText(title, {left, top, left + width, top + height}, kCentreMiddle);
    points_ = kPageFontPoints * page_.scale;
    document_.SetFont(face_, points_);
  }

  void DrawHeaderBoxes() {
    const int32_t top = page_.y0 + page_.Vertical(kHeaderTop);
    const int32_t band = 2 * page_.rowHeight;
    const auto headerBox = [&](int32_t left, int32_t split, int32_t right, const char* upper,
                               const char* lower) {
      DrawRowBox(page_.Edge(left), top, page_.Edge(right) - page_.Edge(left), band, 2);
      Line(page_.Edge(split), top, page_.Edge(split), top + 2 * band);
      DrawFixedText(upper, {page_.Edge(left), top, page_.Edge(split), top + band}, kLeftMiddle);
      DrawFixedText(lower, {page_.Edge(left), top + band, page_.Edge(split), top + 2 * band},
                    kLeftMiddle);
    };
    headerBox(-1, 0, 2, "店舗名", "責任者");
    headerBox(4, 5, 6, "天気", "気温");
  }

  void DrawTableBoxes() {
    const int32_t h = page_.rowHeight;
    const int32_t leftWidth = page_.Edge(2) - page_.Edge(-1);
    for (const LeftBlock& block : kLeftBlocks) {
      DrawRowBox(page_.Edge(-1), page_.RowTop(block.firstRow), leftWidth, h,
                 block.lastRow - block.firstRow + 1);
      RowsLine(page_.Edge(0), block.itemLineFirst, block.itemLineLast);
      RowsLine(page_.Edge(1), block.countLineFirst, block.countLineLast);
      DrawFixedText(block.heading, RowRect(-1, 2, block.firstRow, block.firstRow), kCentreTop);
    }

    const int32_t rightWidth = page_.Edge(6) - page_.Edge(3);
    DrawRowBox(page_.Edge(3), page_.RowTop(0), rightWidth, h, kDepartmentLastRow + 1);
    RowsLine(page_.Edge(4), 1, kDepartmentLastRow);
    RowsLine(page_.Edge(5), 1, kDepartmentLastRow);
    DrawFixedText("部門別売上", RowRect(3, 6, 0, 0), kCentreTop);

    DrawRowBox(page_.Edge(3), page_.RowTop(kBudgetTopRow), rightWidth, 2 * h, 2);
    RowsLine(page_.Edge(4), kBudgetTopRow, kBudgetTopRow + 3);
    DrawFixedText("予算", RowRect(3, 4, kBudgetTopRow, kBudgetTopRow + 1), kLeftMiddle);
    DrawFixedText("達成率", RowRect(3, 4, kBudgetTopRow + 2, kBudgetTopRow + 3), kLeftMiddle);
  }

  void DrawCommentBox() {
    const int32_t h = page_.rowHeight;
    const int32_t top = page_.y0 + page_.Vertical(kCommentTop);
    Box(page_.Edge(-1), top, page_.Edge(0), top + h);
    DrawFixedText("コメント", {page_.Edge(-1), top, page_.Edge(0), top + h}, kLeftTop);
    Box(page_.Edge(-1), top + h, page_.Edge(6), top + h + kCommentRows * h);
  }

  void DrawCells(const DailyReport& report) {
    const auto drawAll = [this](const auto& cells) {
      for (const ReportCell& cell : cells) {
        const int32_t placement = cell.alignment == kAlignCentre || cell.alignment == kAlignRight
                                      ? cell.alignment
                                      : kLeftTop;
        DrawCellText(cell.text, RowRect(cell.column - 1, cell.column, cell.row, cell.row),
                     placement);
      }
    };
    drawAll(report.salesCells);
    drawAll(report.departmentCells);
  }

  // Every element of the page, in the order the layout gives.
  void DrawPage(const DailyReport& report) {
    DrawDateAndTime(report);
    DrawTitle();
    DrawHeaderBoxes();
    DrawTableBoxes();
    DrawCommentBox();
    DrawCells(report);
  }

 private:
  // The size at which the text stands whole in width dots: the font in use
  // where it does, else smaller; nullopt where it would not be readable.
  std::optional<double> PointsToFit(std::string_view text, int32_t width) {
    if (document_.DeviceTextWidth(text) <= width)
      return points_;
    const std::optional<double> scale = tool::FitWidthScale(points_, width, [&](double tried) {
      document_.SetFont(face_, points_ * tried);
      return document_.DeviceTextWidth(text);
    });
    document_.SetFont(face_, points_);
    if (!scale)
      return std::nullopt;
    return points_ * *scale;
  }

  // The rectangle from edge e(fromEdge) to e(toEdge) over the table rows
  // first to last.
  DeviceRect RowRect(int32_t fromEdge, int32_t toEdge, int32_t first, int32_t last) const {
    return {page_.Edge(fromEdge), page_.RowTop(first), page_.Edge(toEdge), page_.RowTop(last + 1)};
  }

  tool::PrintDocument& document_;
  const PageGeometry& page_;
  const std::string face_;
  double points_;  // the font in use
  const bool drawing_;
  bool everyTextFits_ = true;
};

}  // namespace

int32_t PageGeometry::Horizontal(int32_t units) const {
  return ToDots(units, device.dotsPerInchX, scale);
}

int32_t PageGeometry::Vertical(int32_t units) const {
  return ToDots(units, device.dotsPerInchY, scale);
}

int32_t PageGeometry::Bottom() const {
  return y0 + Vertical(kCommentTop) + (1 + kCommentRows) * rowHeight;
}

bool PageGeometry::Fits() const {
  return Edge(6) + kPenWidth <= device.printableWidth &&
         Bottom() + kPenWidth <= device.printableHeight;
}

std::optional<PageOrigin> CheckPageMargins(const tool::DeviceCaps& device) {
  const int64_t marginX = ToDots(kMargin, device.dotsPerInchX);
  const int64_t marginY = ToDots(kMargin, device.dotsPerInchY);
  const int64_t x0 = marginX - device.offsetX;
  const int64_t y0 = marginY - device.offsetY;
  const int64_t rightSpare =
      marginX + device.printableWidth + int64_t{device.offsetX} - device.paperWidth;
  const int64_t bottomSpare =
      marginY + device.printableHeight + int64_t{device.offsetY} - device.paperHeight;
  if (x0 < 0 || rightSpare < 0 || y0 < 0 || bottomSpare < 0)
    return std::nullopt;
  return PageOrigin{static_cast<int32_t>(x0), static_cast<int32_t>(y0)};
}

namespace {

PageGeometry MakeScaledGeometry(const tool::DeviceCaps& device, const PageOrigin& origin,
                                int32_t lineHeight, double scale) {
  PageGeometry page;
  page.device = device;
  page.scale = scale;
  page.x0 = origin.x0;
  page.y0 = origin.y0;
  page.edges[0] = origin.x0;
  for (std::size_t k = 0; k < kColumnWidths.size(); ++k)
    page.edges[k + 1] = page.edges[k] + page.Horizontal(kColumnWidths[k]);
  page.rowHeight = lineHeight + page.Vertical(kRowPadding);
  page.tableTop = origin.y0 + page.Vertical(kTableTop);
  return page;
}

// The page's corner with its margin scaled as well; where that margin would
// lie in the unprintable one, the printable area's corner.
PageOrigin ScaledOrigin(const tool::DeviceCaps& device, double scale) {
  return {std::max(0, ToDots(kMargin, device.dotsPerInchX, scale) - device.offsetX),
          std::max(0, ToDots(kMargin, device.dotsPerInchY, scale) - device.offsetY)};
}

}  // namespace

PageGeometry MakePageGeometry(const tool::DeviceCaps& device, const PageOrigin& origin,
                              int32_t lineHeight) {
  return MakeScaledGeometry(device, origin, lineHeight, 1);
}

LineHeightAt CharacterHeightOn(const tool::DeviceCaps& device) {
  return [dotsPerInch = device.dotsPerInchY](double points) {
    return std::max<int32_t>(1, static_cast<int32_t>(std::lround(points * dotsPerInch / 72)));
  };
}

std::optional<PageGeometry> FitPage(const tool::DeviceCaps& device, const PageOrigin& origin,
                                    const LineHeightAt& lineHeight) {
  const PageGeometry laidOut = MakeScaledGeometry(device, origin, lineHeight(kPageFontPoints), 1);
  if (laidOut.Fits())
    return laidOut;
  // The sheet, margins on every side, scaled to the paper: the page keeps
  // its proportions and looks as it does on larger paper.
  const double sheetWidth = ToDots(kSheetWidth, device.dotsPerInchX);
  const double sheetHeight = ToDots(kSheetHeightToComment, device.dotsPerInchY) +
                             (1 + kCommentRows) * static_cast<double>(laidOut.rowHeight);
  PageGeometry scaled;
  const std::optional<double> scale = tool::FitScale(
      kPageFontPoints, std::min(device.paperWidth / sheetWidth, device.paperHeight / sheetHeight),
      [&](double tried) {
        scaled = MakeScaledGeometry(device, ScaledOrigin(device, tried),
                                    lineHeight(kPageFontPoints * tried), tried);
        return scaled.Fits();
      });
  if (!scale)
    return std::nullopt;
  return scaled;
}

namespace {

// The page's geometry on the document, its font in use; or why there is
// none: nothing could be drawn.
struct PageLayout {
  std::optional<PageGeometry> page;
  PageResult result = PageResult::kDrawn;
};

PageLayout LayOutPage(tool::PrintDocument& document, const DailyReport& report) {
  const tool::DeviceCaps device = document.Device();
  const std::optional<PageOrigin> origin = CheckPageMargins(device);
  if (!origin)
    return {std::nullopt, PageResult::kMarginTooWide};
  const std::string face = tool::FixedText(kPageFontFace);
  if (!document.SetFont(face, kPageFontPoints))
    return {std::nullopt, PageResult::kNoFont};
  const std::optional<PageGeometry> page =
      FitPage(device, *origin, [&document, &face](double points) {
        document.SetFont(face, points);
        return document.DeviceLineHeight();
      });
  if (!page)
    return {std::nullopt, PageResult::kPaperTooSmall};
  document.SetFont(face, kPageFontPoints * page->scale);
  // A text that would not stand whole even shrunk to the smallest readable
  // size is refused as paper too small, before anything is drawn.
  PageDrawer measure(document, *page, face, false);
  measure.DrawPage(report);
  if (!measure.everyTextFits())
    return {std::nullopt, PageResult::kPaperTooSmall};
  return {page, PageResult::kDrawn};
}

}  // namespace

PageResult CheckDailyReport(tool::PrintDocument& document, const DailyReport& report) {
  return LayOutPage(document, report).result;
}

PageResult DrawDailyReport(tool::PrintDocument& document, const DailyReport& report) {
  const PageLayout layout = LayOutPage(document, report);
  if (!layout.page)
    return layout.result;
  PageDrawer(document, *layout.page, tool::FixedText(kPageFontFace), true).DrawPage(report);
  return PageResult::kDrawn;
}

}  // namespace daysheet
