// The exports of libdaysheet.so on the Qt printer object: the default
// printer of QRM910_PRINT_PDF, the set-up dialog and the printed report read
// back from the PDF.

#include "daysheet/daysheet.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "daysheet/tests/reading_files.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/qt/printer_setup_dialog.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/qt/testing/pdf_info.h"
#include "tool_common/qt/testing/printer_setup_answer.h"
#include "tool_common/testing/pdf_text.h"

namespace daysheet {
namespace {

// Answers the next printer set-up dialog: OK after choosing landscape, or
// Cancel.
void AnswerSetUp(bool ok) {
  tool::testing::AnswerPrinterSetup([ok](tool::PrinterSetupDialog& dialog) {
    if (ok)
      dialog.landscape()->click();
    (ok ? dialog.okButton() : dialog.cancelButton())->click();
  });
}

class DaysheetExportsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DeletePrinterDC(printerDc_);
    FreeDevMode(devMode_);
  }

  testing_support::TempDir dir_;
  std::filesystem::path pdf_ = dir_ / "report.pdf";
  testing_support::ScopedEnv env_{tool::kPrintPdfVariable, pdf_.string()};
  DaysheetDC* printerDc_ = nullptr;
  DaysheetDevMode* devMode_ = nullptr;
  char name_[DAYSHEET_DEVICE_NAME_SIZE] = "unchanged";
};

TEST_F(DaysheetExportsTest, PrintsASampleReadingOnOnePdfPage) {
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  ASSERT_NE(devMode_, nullptr);
  EXPECT_EQ(std::string(name_), pdf_.string().substr(0, DAYSHEET_DEVICE_NAME_SIZE - 1));

  const std::filesystem::path reading = dir_.MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);

  const auto info = tool::testing::ReadPdfInfo(pdf_);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  const auto pages = tool::testing::PdfPages(pdf_);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  const std::string& page = (*pages)[0];
  for (const char* text : {"売上日報",       "2025年6月15日(日)",
                           "時刻：14時30分", "176.36",
                           "店舗名",         "責任者",
                           "天気",           "気温",
                           "売上",           "取引",
                           "決済",           "戻品・訂正",
                           "現金在高",       "部門別売上",
                           "予算",           "達成率",
                           "コメント",       "項目",
                           "総売上合計",     "平均取引単価",
                           "実際現金在高",   "差異",
                           "部門名",         "＋部門計",
                           "－部門計",       "部門名19",
                           "1000.00"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
}

TEST_F(DaysheetExportsTest, TheSetUpDialogGivesANewDeviceContextOrNothing) {
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  std::strcpy(name_, "unchanged");

  AnswerSetUp(false);
  EXPECT_EQ(GetConfPrinterDC(devMode_, name_), nullptr);
  EXPECT_STREQ(name_, "unchanged");

  AnswerSetUp(true);
  DaysheetDC* landscape = GetConfPrinterDC(devMode_, name_);
  ASSERT_NE(landscape, nullptr);
  EXPECT_EQ(std::string(name_), pdf_.string().substr(0, DAYSHEET_DEVICE_NAME_SIZE - 1));
  DeletePrinterDC(printerDc_);
  printerDc_ = landscape;

  EXPECT_EQ(PrintNippo(printerDc_, dir_.path().c_str()), NIPPO_OK);  // no reading files
  const auto info = tool::testing::ReadPdfInfo(pdf_);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_GT(info->widthPoints, info->heightPoints);
}

TEST(DaysheetExports, NullHandlesAreRefused) {
  EXPECT_EQ(GetDefPrinterDC(nullptr, nullptr), nullptr);
  EXPECT_EQ(GetConfPrinterDC(nullptr, nullptr), nullptr);
  EXPECT_EQ(PrintNippo(nullptr, "/tmp"), NIPPO_ERR_ARGUMENT);
  DeletePrinterDC(nullptr);
  FreeDevMode(nullptr);
}

}  // namespace
}  // namespace daysheet
