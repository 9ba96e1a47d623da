#include "tool_common/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "platform/files.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/printer_setup_dialog.h"
#include "tool_common/qt/qt_save_file_picker.h"
#include "tool_common/qt/testing/message_box_answer.h"
#include "tool_common/qt/testing/pdf_info.h"
#include "tool_common/qt/testing/pdf_printout.h"
#include "tool_common/qt/testing/printer_setup_answer.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/pdf_text.h"
#include "tool_common/testing/scripted_save_file_picker.h"

namespace tool {
namespace {

class QtPrinterTest : public ::testing::Test {
 protected:
  testing::PdfPrintout printout_;
};

TEST_F(QtPrinterTest, PrintsTextAtTwipPositionsIntoThePdfFile) {
  QtPrinter printer;
  EXPECT_EQ(printer.DeviceName(), printout_.file().string());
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

  const auto pages = testing::PdfPages(printout_.file());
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

TEST_F(QtPrinterTest, DrawsLinesAndPlacedTextsInTheDotsOfThePrinter) {
  QtPrinter printer;
  auto document = printer.BeginDocument("dots");
  ASSERT_NE(document, nullptr);
  const DeviceCaps device = document->Device();
  EXPECT_EQ(device.dotsPerInchX, 1200);
  EXPECT_EQ(device.dotsPerInchY, 1200);
  EXPECT_NEAR(device.paperWidth, 9921, 6);  // A4, 210 mm
  EXPECT_NEAR(device.paperHeight, 14031, 6);
  EXPECT_GE(device.offsetX, 0);
  EXPECT_LE(device.offsetX + device.printableWidth, device.paperWidth + 1);

  EXPECT_FALSE(document->SetFont("No Such Font", 11));
  ASSERT_TRUE(document->SetFont(FixedText("ＭＳ ゴシック"), 11));
  // 11 points at 1200 dots per inch: characters 183 dots high, and so is the
  // cell of the font that "ＭＳ ゴシック" stands for.
  const int32_t line = document->DeviceLineHeight();
  EXPECT_EQ(line, 183);
  // Fixed pitch: a double-byte character as wide as two single-byte ones.
  EXPECT_EQ(document->DeviceTextWidth(FixedText("売")), document->DeviceTextWidth("ab"));

  document->DrawLine({100, 100}, {4000, 100}, 3);
  document->DrawTextInRect({100, 200, 4000, 200 + line}, HorizontalPlacement::kRight,
                           VerticalPlacement::kTop, FixedText("右の見出し"));
  document->DrawTextInRect({100, 600, 4000, 600 + line}, HorizontalPlacement::kLeft,
                           VerticalPlacement::kCentre, "left & plain");
  ASSERT_TRUE(document->EndDocument());

  const auto pages = testing::PdfPages(printout_.file());
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  const std::string& page = (*pages)[0];
  const std::size_t right = page.find("右の見出し");
  const std::size_t left = page.find("left & plain");
  ASSERT_NE(right, std::string::npos);
  ASSERT_NE(left, std::string::npos);
  // Laid out by pdftotext: the right-placed text stands further right.
  EXPECT_GT(right - (page.rfind('\n', right) + 1), left - (page.rfind('\n', left) + 1));
}

TEST_F(QtPrinterTest, ACancelledSetUpChangesNothing) {
  QtPrinter printer;
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_FALSE(printer.ShowPrinterSetup());
  EXPECT_EQ(printer.DeviceName(), printout_.file().string());
}

TEST(QtPrinter, WithoutAPdfFileItUsesTheSystemsDefaultPrinterElseAPdfFile) {
  testing_support::ScopedEnv noPdf(kPrintPdfVariable, std::nullopt);
  EXPECT_EQ(QtPrinter::PdfFile(), std::nullopt);
  QtPrinter printer;
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (system.isNull())
    EXPECT_EQ(printer.DeviceName(), FixedText("PDFファイル"));
  else
    EXPECT_EQ(printer.DeviceName(), system.printerName().toStdString());
}

// Chooses "PDFファイル" in the printer's set-up dialog, in the orientation.
void ChoosePdfFile(QtPrinter& printer, PageOrientation orientation) {
  testing::AnswerPrinterSetup([orientation](PrinterSetupDialog& dialog) {
    // The last of the list, after the system's printers.
    QComboBox& names = *dialog.printerName();
    EXPECT_EQ(names.itemText(names.count() - 1), QStringLiteral("PDFファイル"));
    names.setCurrentIndex(names.count() - 1);
    (orientation == PageOrientation::kPortrait ? dialog.portrait() : dialog.landscape())->click();
    dialog.okButton()->click();
  });
  ASSERT_TRUE(printer.ShowPrinterSetup());
}

TEST(QtPrinter, APdfFilePrinterAsksForTheFileOfEachDocument) {
  testing_support::ScopedEnv noPdf(kPrintPdfVariable, std::nullopt);
  const testing_support::TempDir dir;
  auto files = std::make_shared<testing::ScriptedSaveFilePicker>();
  QtPrinter printer(files);
  ChoosePdfFile(printer, PageOrientation::kPortrait);
  EXPECT_EQ(printer.DeviceName(), FixedText("PDFファイル"));

  // Proposed in the folder given, named after the document and today.
  files->QueueFile(dir / "chosen.pdf");
  DocumentOptions inFolder;
  inFolder.folder = dir.path();
  DocumentStart start = printer.StartDocument(FixedText("一覧"), inFolder);
  ASSERT_NE(start.document, nullptr);
  EXPECT_FALSE(start.cancelled);
  ASSERT_EQ(files->showings().size(), 1u);
  const auto& showing = files->showings()[0];
  EXPECT_EQ(showing.title, FixedText("PDFファイルに印刷"));
  EXPECT_EQ(showing.filter, FixedText("PDFファイル (*.pdf)"));
  const std::string today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
  EXPECT_EQ(showing.initialFile, dir / ("一覧_" + today + ".pdf"));
  start.document->PrintText(0, 0, FixedText("PDFに印刷"));
  ASSERT_TRUE(start.document->EndDocument());
  const auto pages = tool::testing::PdfPages(dir / "chosen.pdf");
  ASSERT_TRUE(pages);
  EXPECT_NE((*pages)[0].find("PDFに印刷"), std::string::npos);

  // A name of the caller's without the characters no file name holds; a
  // folder that does not exist gives way to the user's documents.
  files->QueueFile(std::nullopt);
  DocumentOptions named;
  named.fileName = FixedText("売上/1:2*3?_20250615");
  named.folder = dir / "gone";
  start = printer.StartDocument("t", named);
  EXPECT_TRUE(start.cancelled);
  EXPECT_EQ(start.document, nullptr);
  ASSERT_EQ(files->showings().size(), 2u);
  EXPECT_EQ(files->showings()[1].initialFile.filename(), "売上_1_2_3__20250615.pdf");
  EXPECT_NE(files->showings()[1].initialFile.parent_path(), dir / "gone");
  EXPECT_EQ(printer.DeviceName(), FixedText("PDFファイル"));  // still asks
}

// A PDF file that cannot be written starts no document and is named, as is
// the file a document is printed into; a printer names none.
TEST(QtPrinter, ADocumentNamesItsPdfFileAlsoOneThatCannotBeWritten) {
  const testing_support::TempDir dir;
  dir.Write("plain", "not a folder");
  const std::filesystem::path unwritable = dir / "plain/out.pdf";
  {
    const testing_support::ScopedEnv pdf(kPrintPdfVariable, unwritable.string());
    QtPrinter printer;
    const DocumentStart start = printer.StartDocument("t", {});
    EXPECT_EQ(start.document, nullptr);
    EXPECT_FALSE(start.cancelled);
    EXPECT_EQ(start.file, unwritable);
    EXPECT_EQ(start.failure.error, std::errc::not_a_directory) << start.failure.error.message();
  }
  testing_support::ScopedEnv noPdf(kPrintPdfVariable, std::nullopt);
  auto files = std::make_shared<testing::ScriptedSaveFilePicker>();
  QtPrinter printer(files);
  ChoosePdfFile(printer, PageOrientation::kPortrait);
  files->QueueFile(unwritable);
  DocumentStart start = printer.StartDocument("t", {});
  EXPECT_EQ(start.document, nullptr);
  EXPECT_EQ(start.file, unwritable);
  EXPECT_EQ(start.failure.error, std::errc::not_a_directory) << start.failure.error.message();
  files->QueueFile(dir / "written.pdf");
  start = printer.StartDocument("t", {});
  ASSERT_NE(start.document, nullptr);
  EXPECT_EQ(start.file, dir / "written.pdf");
  EXPECT_TRUE(start.document->EndDocument());
}

// A PDF file whose name is as long as a name may be, printed again and
// again (each print takes a new temporary name beside the file): every print
// is written whole into the file, and nothing is left beside it.
TEST(QtPrinter, APdfFileOfEveryNameLengthIsPrinted) {
  std::vector<std::string> names;
  for (const std::size_t length : {100, 235, 236, 250, 255}) {
    std::string name(length - 4, 'p');
    names.push_back(name + ".pdf");
  }
  std::string japanese;
  while (japanese.size() + 3 + 4 <= 255)
    japanese += "売";
  names.push_back(japanese + ".pdf");
  for (const std::string& name : names) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    const testing_support::TempDir dir;
    const testing_support::ScopedEnv pdf(kPrintPdfVariable, (dir / name).string());
    QtPrinter printer;
    for (int print = 0; print < 3; ++print) {
      SCOPED_TRACE(print);
      const DocumentStart start = printer.StartDocument("t", {});
      ASSERT_NE(start.document, nullptr);
      const std::string text = "print " + std::to_string(print);
      start.document->PrintText(0, 0, text);
      EXPECT_TRUE(start.document->EndDocument());
      // Read under a short name: pdftotext writes its text beside the file.
      const testing_support::TempDir reading;
      std::filesystem::copy_file(dir / name, reading / "printed.pdf");
      const auto pages = testing::PdfPages(reading / "printed.pdf");
      ASSERT_TRUE(pages);
      ASSERT_EQ(pages->size(), 1u);
      EXPECT_NE((*pages)[0].find(text), std::string::npos);
    }
    EXPECT_EQ(testing_support::EntryNames(dir.path()), std::vector<std::string>{name});
  }
}

// What a document would be printed on, and how it would measure, told
// before one is started (nothing is printed or written then): the chosen
// paper, portrait when the document asks for it.
TEST_F(QtPrinterTest, ThePageDeviceAndTheMeasuresAreTheOnesADocumentGets) {
  QtPrinter printer;
  testing::AnswerPrinterSetup([](PrinterSetupDialog& dialog) {
    QComboBox& papers = *dialog.paperSize();
    papers.setCurrentIndex(papers.findText(QPageSize(QPageSize::JisB5).name()));
    dialog.landscape()->click();
    dialog.okButton()->click();
  });
  ASSERT_TRUE(printer.ShowPrinterSetup());
  // (Portrait first: the set-up's orientation is back after it.)
  for (const bool portrait : {true, false}) {
    SCOPED_TRACE(portrait);
    DocumentOptions options;
    options.portrait = portrait;
    const std::optional<DeviceCaps> before = printer.PageDevice(options);
    ASSERT_TRUE(before);
    // What a document measures: its device, texts in twips and dots, page.
    const auto measures = [](PrintDocument& document) {
      document.SetFont(FixedText("ＭＳ ゴシック"), 10);
      const DeviceCaps caps = document.Device();
      return std::vector<int32_t>{caps.paperWidth,
                                  caps.printableWidth,
                                  caps.printableHeight,
                                  document.TextWidth(FixedText("部門コード")),
                                  document.TextHeight("x"),
                                  document.PageHeight(),
                                  document.DeviceLineHeight(),
                                  document.DeviceTextWidth("12345")};
    };
    std::vector<int32_t> measured;
    {
      const std::unique_ptr<PrintDocument> measuring = printer.MeasuringDocument(options);
      ASSERT_NE(measuring, nullptr);
      measured = measures(*measuring);
      measuring->PrintText(0, 0, "nothing");
      measuring->DrawLine({0, 0}, {100, 100}, 3);
      measuring->NewPage();
      EXPECT_TRUE(measuring->EndDocument());
    }
    EXPECT_FALSE(std::filesystem::exists(printout_.file()));
    DocumentStart start = printer.StartDocument("t", options);
    ASSERT_NE(start.document, nullptr);
    const DeviceCaps device = start.document->Device();
    EXPECT_EQ(measures(*start.document), measured);
    start.document->EndDocument();
    std::filesystem::remove(printout_.file());
    EXPECT_EQ(before->dotsPerInchX, device.dotsPerInchX);
    EXPECT_EQ(before->paperWidth, device.paperWidth);
    EXPECT_EQ(before->paperHeight, device.paperHeight);
    EXPECT_EQ(before->printableWidth, device.printableWidth);
    EXPECT_EQ(before->printableHeight, device.printableHeight);
    EXPECT_EQ(before->offsetX, device.offsetX);
    EXPECT_EQ(before->offsetY, device.offsetY);
    // JIS B5 at 1200 dots an inch, across or upright.
    const QSize b5 = QPageSize(QPageSize::JisB5).sizePixels(1200);
    EXPECT_NEAR(device.paperWidth, portrait ? b5.width() : b5.height(), 1);
  }
}

TEST_F(QtPrinterTest, APortraitDocumentIsPortraitWhateverTheSetUpButOnlyItself) {
  QtPrinter printer;
  testing::AnswerPrinterSetup([](PrinterSetupDialog& dialog) {
    dialog.landscape()->click();
    dialog.okButton()->click();
  });
  ASSERT_TRUE(printer.ShowPrinterSetup());
  const auto pageOf = [&](bool portrait) {
    DocumentOptions options;
    options.portrait = portrait;
    DocumentStart start = printer.StartDocument("page", options);
    EXPECT_NE(start.document, nullptr);
    if (start.document)
      start.document->EndDocument();
    const auto info = tool::testing::ReadPdfInfo(printout_.file());
    return info ? std::optional(info->widthPoints < info->heightPoints) : std::nullopt;
  };
  EXPECT_EQ(pageOf(false), false);  // landscape as set up
  EXPECT_EQ(pageOf(true), true);
  EXPECT_EQ(pageOf(false), false);  // the set-up's orientation is back
}

// Qt's own "save as" dialog: the folder and name proposed, and the extension
// added to a name typed without one.
TEST(QtSaveFilePicker, ProposesTheFileAndAddsTheExtension) {
  const testing_support::TempDir dir;
  QtSaveFilePicker picker;
  QString shownFolder;
  QString shownName;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shownFolder = dialog->directory().absolutePath();
    if (auto* name = dialog->findChild<QLineEdit*>())
      shownName = name->text();
    dialog->selectFile(QString::fromStdString((dir / "typed").string()));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const auto file = picker.PickSaveFile(FixedText("PDFファイルに印刷"), dir / "報告_20250615.pdf",
                                        FixedText("PDFファイル (*.pdf)"));
  EXPECT_EQ(shownFolder.toStdString(), dir.path().string());
  EXPECT_EQ(shownName, QStringLiteral("報告_20250615.pdf"));
  EXPECT_EQ(file, dir / "typed.pdf");

  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_EQ(picker.PickSaveFile("t", dir / "x.pdf", "PDF (*.pdf)"), std::nullopt);
}

// The dialog on the screen, modal.
QFileDialog* ShownFileDialog() {
  return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

// The question before a file is replaced is the picker's own: a file named
// with a tag is named whole in it; no keeps the dialog open, yes returns the
// file; a new file is not asked about.
TEST(QtSaveFilePicker, AsksItsOwnQuestionBeforeAFileIsReplaced) {
  const testing_support::TempDir dir;
  struct Question {
    QString text;
    QString title;
  };
  std::vector<Question> asked;
  std::deque<bool> answers;
  QtSaveFilePicker picker([&](QWidget& dialog, const QString& text, const QString& title) {
    EXPECT_EQ(&dialog, QApplication::activeModalWidget());
    asked.push_back({text, title});
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty())
      answers.pop_front();
    return yes;
  });
  const auto pick = [&](const std::string& name) {
    return picker.PickSaveFile(FixedText("PDFファイルに印刷"), dir / name,
                               FixedText("PDFファイル (*.pdf)"));
  };
  for (const char* tag : testing::kMarkupTags) {
    SCOPED_TRACE(tag);
    const std::string name = std::string(tag) + "報告.pdf";
    dir.Write(name, "old");
    asked.clear();
    answers = {false, true};
    bool openAfterNo = false;
    QTimer::singleShot(0, [&] {
      QFileDialog* dialog = ShownFileDialog();
      ASSERT_NE(dialog, nullptr);
      QMetaObject::invokeMethod(dialog, "accept");
      openAfterNo = dialog->isVisible();
      QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(pick(name), dir / name);
    EXPECT_TRUE(openAfterNo) << "no returns to the dialog";
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QString::fromStdString(name) +
                                 QStringLiteral(" は既に存在します。\n置き換えますか?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("PDFファイルに印刷"));
    EXPECT_EQ(dir.Read(name), "old") << "the picker only chooses";
  }

  asked.clear();
  QTimer::singleShot(0, [] {
    if (QFileDialog* dialog = ShownFileDialog())
      QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(pick("新しい報告.pdf"), dir / "新しい報告.pdf");
  EXPECT_TRUE(asked.empty());
}

// The question on the screen: a message box of the suite's, its text plain
// and whole (Qt's own question read the name as markup), いいえ the default.
TEST(QtSaveFilePicker, TheReplaceQuestionShowsTheNameAsItIs) {
  const testing_support::TempDir dir;
  const std::string name = "<S>報告.pdf";
  dir.Write(name, "old");
  QtSaveFilePicker picker;
  testing::ShownBox shown;
  bool openAfterNo = false;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_NE(dialog, nullptr);
    testing::AnswerNextBox(QMessageBox::No, shown);
    QMetaObject::invokeMethod(dialog, "accept");
    openAfterNo = dialog->isVisible();
    testing::AnswerNextBox(QMessageBox::Yes, shown);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(picker.PickSaveFile(FixedText("PDFファイルに印刷"), dir / name,
                                FixedText("PDFファイル (*.pdf)")),
            dir / name);
  EXPECT_TRUE(openAfterNo);
  EXPECT_EQ(shown.format, Qt::PlainText);
  EXPECT_EQ(shown.text.toStdString(), name + " は既に存在します。\n置き換えますか?");
  EXPECT_EQ(shown.title, QStringLiteral("PDFファイルに印刷"));
  EXPECT_EQ(shown.defaultButton, QMessageBox::No);
}

}  // namespace
}  // namespace tool
