/*
 * Tests of the printer set-up dialog built from a PrinterSetupLogic of printer entries and a
 * starting choice. They check its captions and widgets, the details shown for the chosen printer,
 * and how picking another printer reloads the paper list. They also check that a printer's words
 * are shown as plain text and that OK is disabled with no printers. The last test drives
 * QtPrinter::ShowPrinterSetup through this dialog with an answer callback, then prints to the PDF
 * file to check the chosen paper and orientation.
 */
#include "tool_common/qt/printer_setup_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/qt/testing/pdf_info.h"
#include "tool_common/qt/testing/printer_setup_answer.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace tool {
namespace {

// The Office entry is the one the tests start on, with type "Laser 9000" and place "2F". Both
// entries list A4, so a switch between them can keep the A4 paper.
std::vector<PrinterEntry> TwoPrinters() {
  return {
      {"/tmp/out.pdf", "PDF ファイルに出力", "", {{"A4", "A4"}, {"A5", "A5"}}, "A4"},
      {"Office", "Laser 9000", "2F", {{"A3", "A3"}, {"A4", "A4"}, {"Letter", "レター"}}, "A3"},
  };
}

// Collects label texts in the order findChildren returns them; callers only test membership with
// contains, so the order does not matter.
QStringList Texts(const QList<QLabel*>& labels) {
  QStringList texts;
  for (const QLabel* label : labels)
    texts << label->text();
  return texts;
}

TEST(PrinterSetupDialog, ShowsPrinterPaperAndOrientationWithQtsOwnCaptions) {
  PrinterSetupDialog dialog(
      PrinterSetupLogic(TwoPrinters(), {"Office", "A4", PageOrientation::kPortrait}));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("プリンタの設定"));
  EXPECT_TRUE(dialog.isModal());
  QStringList groups;
  for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
    groups << group->title();
  EXPECT_EQ(groups, (QStringList{"プリンタ", "用紙", "印刷の向き"}));
  const QStringList labels = Texts(dialog.findChildren<QLabel*>());
  for (const char* caption : {"名前(&N):", "タイプ:", "設置場所:", "用紙サイズ:"})
    EXPECT_TRUE(labels.contains(QString::fromUtf8(caption))) << caption;
  EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(dialog.portrait()->text(), QStringLiteral("縦"));
  EXPECT_EQ(dialog.landscape()->text(), QStringLiteral("横"));
  // Only OK and Cancel are push buttons, so the dialog offers no way to print from here.
  EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 2);  // nothing prints here
  // An empty list means no caption or value in the dialog is cut off.
  EXPECT_EQ(tool::testing::ClippedTexts(dialog), std::vector<std::string>{});

  EXPECT_EQ(dialog.printerName()->count(), 2);
  EXPECT_EQ(dialog.printerName()->currentText(), QStringLiteral("Office"));
  EXPECT_EQ(dialog.printerType()->text(), QStringLiteral("Laser 9000"));
  EXPECT_EQ(dialog.printerLocation()->text(), QStringLiteral("2F"));
  EXPECT_EQ(dialog.paperSize()->count(), 3);
  EXPECT_EQ(dialog.paperSize()->currentText(), QStringLiteral("A4"));
  EXPECT_TRUE(dialog.portrait()->isChecked());

  // Another printer lists its own papers, keeping A4.
  dialog.printerName()->setCurrentIndex(0);
  EXPECT_EQ(dialog.paperSize()->count(), 2);
  EXPECT_EQ(dialog.paperSize()->currentText(), QStringLiteral("A4"));
  EXPECT_EQ(dialog.printerType()->text(), QStringLiteral("PDF ファイルに出力"));
  dialog.paperSize()->setCurrentIndex(1);
  dialog.landscape()->click();
  // Choice is read from the logic rather than the widgets, which shows the printer, paper (index
  // 1, A5) and orientation clicks all reached it.
  EXPECT_EQ(dialog.logic().Choice(),
            (PrinterSetupChoice{"/tmp/out.pdf", "A5", PageOrientation::kLandscape}));
}

// A printer's model and place as the system gives them, tags and all.
TEST(PrinterSetupDialog, ShowsThePrintersWordsAsTheyAre) {
  // Each markup tag is put before the printer's type and place; the shown text must come back byte
  // for byte, so no tag may be rendered as markup.
  for (const char* tag : testing::kMarkupTags) {
    SCOPED_TRACE(tag);
    const std::string type = std::string(tag) + "Laser 9000";
    const std::string location = std::string(tag) + "2F";
    PrinterSetupDialog dialog(PrinterSetupLogic({{"Office", type, location, {{"A4", "A4"}}, "A4"}},
                                                {"Office", "A4", PageOrientation::kPortrait}));
    EXPECT_EQ(testing::ShownText(*dialog.printerType()).toStdString(), type);
    EXPECT_EQ(testing::ShownText(*dialog.printerLocation()).toStdString(), location);
  }
}

TEST(PrinterSetupDialog, WithoutPrintersOnlyCancelRemains) {
  // With no printers and an empty choice, there is nothing OK could confirm.
  PrinterSetupDialog dialog(PrinterSetupLogic({}, {}));
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  EXPECT_TRUE(dialog.cancelButton()->isEnabled());
}

// The printer object's set-up: the dialog above, not the print dialog. It
// asks nothing about the PDF file, which stays as it was until a print.
TEST(PrinterSetupDialog, ThePrinterObjectsSetUpChoosesPaperAndOrientationAndPrintsNothing) {
  testing_support::TempDir dir;
  // The file already holds text, so the test can show that set-up alone never writes to it.
  const std::filesystem::path pdf = dir.Write("out.pdf", "an earlier print");
  testing_support::ScopedEnv env(kPrintPdfVariable, pdf.string());
  QtPrinter printer;

  bool shown = false;
  // The callback runs when the printer shows its set-up dialog. It checks the PDF file is the
  // current printer with A4 paper, then picks A5 in landscape and confirms with OK.
  testing::AnswerPrinterSetup([&](PrinterSetupDialog& dialog) {
    shown = true;
    EXPECT_EQ(dialog.printerName()->currentText(), QString::fromStdString(pdf.string()));
    EXPECT_EQ(dialog.paperSize()->currentText(), QStringLiteral("A4"));
    dialog.paperSize()->setCurrentIndex(dialog.paperSize()->findText(QStringLiteral("A5")));
    dialog.landscape()->click();
    dialog.okButton()->click();
  });
  ASSERT_TRUE(printer.ShowPrinterSetup());
  EXPECT_TRUE(shown);
  EXPECT_EQ(platform::ReadWholeFile(pdf), "an earlier print");
  EXPECT_EQ(printer.DeviceName(), pdf.string());

  auto document = printer.BeginDocument("set up");
  ASSERT_NE(document, nullptr);
  document->PrintText(0, 0, "A5 across");
  ASSERT_TRUE(document->EndDocument());
  const auto info = tool::testing::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  // A5 is 148 by 210 mm, which is 419.5 by 595.3 points at 72 points per inch; landscape puts the
  // longer side across.
  EXPECT_NEAR(info->widthPoints, 595.3, 1);  // A5, landscape
  EXPECT_NEAR(info->heightPoints, 419.5, 1);
}

}  // namespace
}  // namespace tool
