/*
 * Finds the smallest standard paper on which the daily report would still print readably.
 * HoldingPaper goes through kStandardPapers in order. For each one, OnPaper builds a device that
 * has that paper's size but keeps the real printer's unprintable margins. CheckDailyReport then
 * runs against an OnOtherPaper document, which measures with the real document's fonts but draws
 * nothing.
 */
#include "daysheet/holding_paper.h"

#include <cmath>

#include "daysheet/report_page.h"
#include "tool_common/printer.h"

namespace daysheet {

namespace {

struct StandardPaper {
  const char* name;
  double widthMillimetres;
  double heightMillimetres;
};

// The papers are ordered from smallest to largest, so the first paper that holds the report is the
// smallest one.
constexpr StandardPaper kStandardPapers[] = {
    {"A5", 148, 210},     {"JIS B5", 182, 257}, {"A4", 210, 297},
    {"JIS B4", 257, 364}, {"A3", 297, 420},
};

constexpr double kMillimetresPerInch = 25.4;

int32_t Dots(double millimetres, int32_t dotsPerInch) {
  // Rounds to whole dots: A4's 210 mm at 300 dpi gives 210 × 300 / 25.4 = 2480.3, which becomes
  // 2480.
  return static_cast<int32_t>(std::lround(millimetres * dotsPerInch / kMillimetresPerInch));
}

// The printer's device with another paper in it, as unprintable at its
// edges as the paper it holds.
tool::DeviceCaps OnPaper(const tool::DeviceCaps& device, const StandardPaper& paper) {
  tool::DeviceCaps caps = device;
  caps.paperWidth = Dots(paper.widthMillimetres, device.dotsPerInchX);
  caps.paperHeight = Dots(paper.heightMillimetres, device.dotsPerInchY);
  // The margins carry over in dots: a printer with a paper width of 2480 and a printable width of
  // 2400 keeps 80 dots unprintable, so A5's 1748 dots at 300 dpi leave 1668 printable.
  caps.printableWidth = caps.paperWidth - (device.paperWidth - device.printableWidth);
  caps.printableHeight = caps.paperHeight - (device.paperHeight - device.printableHeight);
  return caps;
}

// The document's fonts and text measures on another paper; it draws
// nothing.
class OnOtherPaper final : public tool::PrintDocument {
 public:
  OnOtherPaper(tool::PrintDocument& document, const tool::DeviceCaps& device)
      : document_(document), device_(device) {}

  bool SetFont(std::string_view family, double points) override {
    return document_.SetFont(family, points);
  }
  int32_t TextHeight(std::string_view text) override { return document_.TextHeight(text); }
  int32_t TextWidth(std::string_view text) override { return document_.TextWidth(text); }
  int32_t PageHeight() override {
    // The printable height in twips; a zero vertical resolution gives 0 instead of dividing by it.
    return device_.dotsPerInchY > 0
               ? static_cast<int32_t>(device_.printableHeight * tool::kTwipsPerInch /
                                      device_.dotsPerInchY)
               : 0;
  }
  void PrintText(int32_t, int32_t, std::string_view) override {}
  void NewPage() override {}
  bool EndDocument() override { return true; }
  tool::DeviceCaps Device() override { return device_; }
  int32_t DeviceLineHeight() override { return document_.DeviceLineHeight(); }
  int32_t DeviceTextWidth(std::string_view text) override {
    return document_.DeviceTextWidth(text);
  }
  void DrawLine(tool::DevicePoint, tool::DevicePoint, int32_t) override {}
  void DrawTextInRect(const tool::DeviceRect&, tool::HorizontalPlacement, tool::VerticalPlacement,
                      std::string_view) override {}
  void DrawPicture(const tool::DeviceRect&, const tool::PrintPicture&) override {}

 private:
  tool::PrintDocument& document_;
  tool::DeviceCaps device_;
};

}  // namespace

std::optional<std::string> HoldingPaper(tool::PrintDocument& measure, const DailyReport& report) {
  const tool::DeviceCaps device = measure.Device();
  // Without a positive resolution, no paper's size can be turned into dots.
  if (device.dotsPerInchX <= 0 || device.dotsPerInchY <= 0)
    return std::nullopt;
  for (const StandardPaper& paper : kStandardPapers) {
    OnOtherPaper onPaper(measure, OnPaper(device, paper));
    // Only kDrawn counts; any other result moves on to the next larger paper, and after A3 the
    // result is nullopt.
    if (CheckDailyReport(onPaper, report) == PageResult::kDrawn)
      return paper.name;
  }
  return std::nullopt;
}

}  // namespace daysheet
