/*
 * Tests PrinterSetupLogic, which holds a printer list and the choice in use and keeps the printer,
 * paper and orientation consistent as the dialog's choices change. It is built from the list and
 * the stored choice, and the Choose methods change it afterwards. Choice returns the names and
 * orientation to store. A choice that is not in the list falls back to the first printer, or to
 * the printer's default paper.
 */
#include "tool_common/printer_setup.h"

#include <gtest/gtest.h>

namespace tool {
namespace {

// Each entry ends with its paper list as pairs and its default paper. Only the PDF entry has
// Letter.
std::vector<PrinterEntry> TwoPrinters() {
  return {
      {"/tmp/out.pdf", "PDF", "", {{"A4", "A4"}, {"A5", "A5"}, {"Letter", "Letter"}}, "A4"},
      {"Office", "Laser", "2F", {{"A3", "A3"}, {"A4", "A4"}}, "A3"},
  };
}

TEST(PrinterSetupLogic, ShowsTheChoiceInUseWhereTheListHasIt) {
  // Office is index 1, and A4 is index 1 in Office's own paper list.
  const PrinterSetupLogic logic(TwoPrinters(), {"Office", "A4", PageOrientation::kLandscape});
  EXPECT_EQ(logic.printer(), 1);
  EXPECT_EQ(logic.paper(), 1);
  EXPECT_EQ(logic.orientation(), PageOrientation::kLandscape);
  EXPECT_TRUE(logic.CanAccept());

  // An unknown printer shows the first; an unknown paper the printer's default.
  const PrinterSetupLogic unknown(TwoPrinters(), {"Gone", "B5", PageOrientation::kPortrait});
  EXPECT_EQ(unknown.printer(), 0);
  EXPECT_EQ(unknown.paper(), 0);
  EXPECT_EQ(unknown.Choice(),
            (PrinterSetupChoice{"/tmp/out.pdf", "A4", PageOrientation::kPortrait}));
}

TEST(PrinterSetupLogic, AnotherPrinterKeepsThePaperItHas) {
  PrinterSetupLogic logic(TwoPrinters(), {"/tmp/out.pdf", "A4", PageOrientation::kPortrait});
  logic.ChoosePrinter(1);
  EXPECT_EQ(logic.Choice().paper, "A4");
  logic.ChoosePrinter(0);
  logic.ChoosePaper(2);
  logic.ChooseOrientation(PageOrientation::kLandscape);
  // Office has no Letter, so its default A3 is taken. The orientation stays landscape.
  logic.ChoosePrinter(1);  // Office has no Letter: its default
  EXPECT_EQ(logic.Choice(), (PrinterSetupChoice{"Office", "A3", PageOrientation::kLandscape}));
  // Indices outside the lists, paper 7 and printer -1, are ignored.
  logic.ChoosePaper(7);  // not in the list: nothing changes
  logic.ChoosePrinter(-1);
  EXPECT_EQ(logic.Choice(), (PrinterSetupChoice{"Office", "A3", PageOrientation::kLandscape}));
}

TEST(PrinterSetupLogic, WithoutPrintersOnlyCancelRemains) {
  // With no printers both indices are -1 and accepting is not allowed.
  const PrinterSetupLogic logic({}, {"Office", "A4", PageOrientation::kPortrait});
  EXPECT_EQ(logic.printer(), -1);
  EXPECT_EQ(logic.paper(), -1);
  EXPECT_TRUE(logic.papers().empty());
  EXPECT_FALSE(logic.CanAccept());
}

}  // namespace
}  // namespace tool
