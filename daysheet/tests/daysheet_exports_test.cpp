// The exports of libdaysheet.so on the Qt printer object: the default
// printer of QRM910_PRINT_PDF, the set-up dialog and the printed report read
// back from the PDF.

#include "daysheet/daysheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstring>

#include "daysheet/tests/reading_files.h"
#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "platform/testing/wait_for_exit.h"
#include "tool_common/fixed_text.h"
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
  // The report's page is laid out portrait: so it prints, whatever the set-up.
  EXPECT_LT(info->widthPoints, info->heightPoints);
}

// Answers the next modal window, which must be Qt's "save as" dialog: the
// folder and name it proposes, then the file chosen (nullopt: Cancel).
void AnswerSaveAs(std::optional<std::filesystem::path> file, QString& proposed) {
  QTimer::singleShot(0, [file, &proposed] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto* name = dialog->findChild<QLineEdit*>();
    proposed = dialog->directory().absolutePath() + "/" + (name ? name->text() : QString());
    if (!file) {
      dialog->reject();
      return;
    }
    dialog->selectFile(QString::fromStdString(file->string()));
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// A machine without a printer: "PDFファイル" asks for the file, proposing
// the user's documents and a name after the reading.
TEST(DaysheetPdfFile, TheReportIsSavedWhereTheUserSays) {
  const testing_support::TempDir dir;
  const std::filesystem::path documents = dir.MakeFolder("home/Documents");
  const testing_support::ScopedEnv noPdf(tool::kPrintPdfVariable, std::nullopt);
  const testing_support::ScopedEnv home("HOME", (dir / "home").string());
  const testing_support::ScopedEnv config("XDG_CONFIG_HOME", (dir / "home/.config").string());
  DaysheetDevMode* devMode = nullptr;
  char name[DAYSHEET_DEVICE_NAME_SIZE] = {};
  DaysheetDC* printerDc = GetDefPrinterDC(&devMode, name);
  ASSERT_NE(printerDc, nullptr);
  // The set-up dialog offers it whether or not the machine has a printer.
  tool::testing::AnswerPrinterSetup([](tool::PrinterSetupDialog& dialog) {
    QComboBox& names = *dialog.printerName();
    names.setCurrentIndex(names.findText(QStringLiteral("PDFファイル")));
    dialog.okButton()->click();
  });
  DaysheetDC* pdfDc = GetConfPrinterDC(devMode, name);
  ASSERT_NE(pdfDc, nullptr);
  DeletePrinterDC(printerDc);
  EXPECT_EQ(std::string(name), tool::FixedText("PDFファイル"));

  const std::filesystem::path reading = dir.MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  QString proposed;
  AnswerSaveAs(dir / "saved.pdf", proposed);
  EXPECT_EQ(PrintNippo(pdfDc, reading.c_str()), NIPPO_OK);
  EXPECT_EQ(proposed.toStdString(), (documents / "売上日報_20250615_1430.pdf").string());
  const auto pages = tool::testing::PdfPages(dir / "saved.pdf");
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  EXPECT_NE((*pages)[0].find("部門名19"), std::string::npos);

  AnswerSaveAs(std::nullopt, proposed);
  EXPECT_EQ(PrintNippo(pdfDc, reading.c_str()), NIPPO_CANCELLED);
  DeletePrinterDC(pdfDc);
  FreeDevMode(devMode);
}

TEST_F(DaysheetExportsTest, AReadingFileThatCannotBeReadCountsAsMissing) {
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  const std::filesystem::path reading = dir_.MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  // The department file replaced by a folder, the transaction file failing
  // with an I/O error.
  std::filesystem::remove(reading / "DeptX1.csv");
  std::filesystem::create_directory(reading / "DeptX1.csv");
  std::filesystem::remove(reading / "TransX1.csv");
  std::filesystem::create_symlink("/proc/self/mem", reading / "TransX1.csv");
  ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);

  const auto pages = tool::testing::PdfPages(pdf_);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  const std::string& page = (*pages)[0];
  // The page of the files that could be read, the initial texts of the others.
  for (const char* text : {"売上日報", "2025年6月15日(日)", "部門1", "部門20", "平均取引単価"})
    EXPECT_NE(page.find(text), std::string::npos) << text;
  EXPECT_EQ(page.find("部門名1"), std::string::npos);
  EXPECT_EQ(page.find("176.36"), std::string::npos);
}

// The first report of a fresh process that runs in the Japanese locale, as
// the tools do: there the desktop lists the IPA fonts by their Japanese
// names.
TEST(DaysheetOutsideCaller, TheFirstReportOfAJapaneseProcessIsDrawn) {
  const testing_support::TempDir dir;
  const std::filesystem::path reading = dir.MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  const std::filesystem::path pdf = dir / "report.pdf";
  const testing_support::ScopedEnv lang("LANG", "ja_JP.UTF-8");
  const testing_support::ScopedEnv all("LC_ALL", std::nullopt);
  const testing_support::ScopedEnv messages("LC_MESSAGES", std::nullopt);
  const testing_support::ScopedEnv language("LANGUAGE", std::nullopt);
  const testing_support::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  const testing_support::ScopedEnv output(tool::kPrintPdfVariable, pdf.string());

  auto caller = platform::ChildProcess::Start(DAYSHEET_OUTSIDE_CALLER,
                                              {reading.string(), (dir / "result").string()});
  ASSERT_TRUE(caller);
  ASSERT_EQ(testing_support::WaitForExit(*caller), 0);
  // The process ran Japanese (Qt and the font configuration read LANG), and
  // its first report was drawn whole.
  EXPECT_EQ(dir.Read("result"), "ja_JP " + std::to_string(NIPPO_OK) + "\n");
  const auto pages = tool::testing::PdfPages(pdf);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  for (const char* text : {"売上日報", "2025年6月15日(日)", "部門名19", "コメント"})
    EXPECT_NE((*pages)[0].find(text), std::string::npos) << text;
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
