// Every window of the shared library with the installation's fonts: no label,
// button or check box shows less than its whole text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <string>

#include "tool_common/qt/printer_setup_dialog.h"
#include "tool_common/qt/sel_sd_drv_form.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace tool {
namespace {

void ExpectWholeTexts(QWidget& window, const std::string& name) {
  window.show();
  QCoreApplication::processEvents();
  std::string clipped;
  for (const std::string& line : testing::ClippedTexts(window))
    clipped += "\n  " + line;
  EXPECT_TRUE(clipped.empty()) << name << ":" << clipped;
  window.hide();
}

TEST(SharedWindows, ShowTheirWholeTextsInTheDesignFonts) {
  SelSDDrvForm drives(DriveChoice({{"/media/sd", true}}));
  EXPECT_EQ(drives.label1()->font().family(), QStringLiteral("IPAPGothic"));
  ExpectWholeTexts(drives, "SelSDDrvForm");

  PrinterSetupDialog printers(PrinterSetupLogic(
      {{"Office", "Laser 9000", "2F", {{"A4", "A4"}, {"Letter", "レター"}}, "A4"}},
      {"Office", "A4", PageOrientation::kPortrait}));
  EXPECT_EQ(printers.font().family(), QStringLiteral("IPAPGothic"));
  ExpectWholeTexts(printers, "PrinterSetupDialog");
}

}  // namespace
}  // namespace tool
