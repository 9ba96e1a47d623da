#include "tool_common/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <algorithm>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/pdf_text.h"

namespace tool {
namespace {

class QtPrinterTest : public ::testing::Test {
 protected:
  testing_support::TempDir out_;
  std::filesystem::path pdf_ = out_.path() / "out.pdf";
  testing_support::ScopedEnv env_{kPrintPdfVariable, pdf_.string()};
};

TEST_F(QtPrinterTest, PrintsTextAtTwipPositionsIntoThePdfFile) {
  QtPrinter printer;
  EXPECT_EQ(printer.DeviceName(), pdf_.string());
  auto document = printer.BeginDocument("test");
  ASSERT_NE(document, nullptr);
  document->SetFont(FixedText("ＭＳ Ｐゴシック"), 9);
  const int32_t line = document->TextHeight("x");
  EXPECT_GT(line, 150);  // about 9 points, 180 twips
  EXPECT_LT(line, 260);
  EXPECT_GT(document->TextWidth("WWWW"), document->TextWidth("W"));
  const int32_t page = document->PageHeight();
  EXPECT_GT(page, 10000);  // a printable page of several inches
  document->PrintText(0, 0, FixedText("見出し"));
  document->PrintText(2880, 5 * line, "second");  // two inches in
  document->NewPage();
  document->PrintText(0, 0, "next page");
  EXPECT_TRUE(document->EndDocument());

  const auto pages = testing::PdfPages(pdf_);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 2u);
  EXPECT_NE((*pages)[0].find("見出し"), std::string::npos);
  const std::size_t second = (*pages)[0].find("second");
  ASSERT_NE(second, std::string::npos);
  // Laid out by pdftotext: the second text stands lines lower, indented.
  const std::string& first = (*pages)[0];
  const std::size_t lineStart = first.rfind('\n', second) + 1;
  EXPECT_GT(second - lineStart, 3u);
  const auto linesBetween = std::count(first.begin() + static_cast<long>(first.find("見出し")),
                                       first.begin() + static_cast<long>(second), '\n');
  EXPECT_GE(linesBetween, 3);
  EXPECT_NE((*pages)[1].find("next page"), std::string::npos);
}

TEST_F(QtPrinterTest, ACancelledSetUpChangesNothing) {
  QtPrinter printer;
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_FALSE(printer.ShowPrinterSetup());
  EXPECT_EQ(printer.DeviceName(), pdf_.string());
}

TEST(QtPrinter, WithoutAPdfFileItUsesTheSystemsDefaultPrinter) {
  testing_support::ScopedEnv noPdf(kPrintPdfVariable, std::nullopt);
  EXPECT_EQ(QtPrinter::PdfFile(), std::nullopt);
  QtPrinter printer;
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (system.isNull())
    EXPECT_EQ(printer.DeviceName(), std::nullopt);  // the dialog then says there is no printer
  else
    EXPECT_EQ(printer.DeviceName(), system.printerName().toStdString());
}

}  // namespace
}  // namespace tool
