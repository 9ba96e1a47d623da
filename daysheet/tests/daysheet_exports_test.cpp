// The exports of libdaysheet.so on the Qt printer object: the default
// printer of QRM910_PRINT_PDF, the set-up dialog and the printed report read
// back from the PDF.

#include "daysheet/daysheet.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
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
#include "tool_common/qt/testing/pdf_printout.h"
#include "tool_common/qt/testing/printer_setup_answer.h"
#include "tool_common/testing/pdf_image.h"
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

  // The paper chosen in the printer set-up dialog, and its device context
  // the one printed on from now on; false when none came.
  bool UsePaper(QPageSize::PageSizeId paper) {
    tool::testing::ChoosePaperInPrinterSetup(paper);
    DaysheetDC* chosen = GetConfPrinterDC(devMode_, name_);
    if (!chosen)
      return false;
    DeletePrinterDC(printerDc_);
    printerDc_ = chosen;
    return true;
  }

  tool::testing::PdfPrintout printout_;
  DaysheetDC* printerDc_ = nullptr;
  DaysheetDevMode* devMode_ = nullptr;
  char name_[DAYSHEET_DEVICE_NAME_SIZE] = "unchanged";
};

TEST_F(DaysheetExportsTest, PrintsASampleReadingOnOnePdfPage) {
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  ASSERT_NE(devMode_, nullptr);
  EXPECT_EQ(std::string(name_), printout_.file().string().substr(0, DAYSHEET_DEVICE_NAME_SIZE - 1));

  const std::filesystem::path reading = printout_.folder().MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);

  const auto info = tool::testing::ReadPdfInfo(printout_.file());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  const auto pages = tool::testing::PdfPages(printout_.file());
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
  EXPECT_EQ(std::string(name_), printout_.file().string().substr(0, DAYSHEET_DEVICE_NAME_SIZE - 1));
  DeletePrinterDC(printerDc_);
  printerDc_ = landscape;

  testing::ReadingFiles(printout_.folder().path()).WriteSample();
  EXPECT_EQ(PrintNippo(printerDc_, printout_.folder().path().c_str()), NIPPO_OK);
  const auto info = tool::testing::ReadPdfInfo(printout_.file());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  // The report's page is laid out portrait: so it prints, whatever the set-up.
  EXPECT_LT(info->widthPoints, info->heightPoints);
}

// The words of the printed page, with the page's size.
tool::testing::PdfWordPage WordsOf(const std::filesystem::path& pdf) {
  const auto pages = tool::testing::PdfWordBoxes(pdf);
  EXPECT_TRUE(pages);
  EXPECT_EQ(pages ? pages->size() : 0u, 1u);
  return pages && !pages->empty() ? pages->front() : tool::testing::PdfWordPage{};
}

bool HasWord(const tool::testing::PdfWordPage& page, const std::string& text) {
  return std::any_of(page.words.begin(), page.words.end(),
                     [&](const tool::testing::PdfWord& word) { return word.text == text; });
}

// A reading without its option record prints the figures it computes in the
// scale the reading's texts are written in, not a hundred times off.
TEST_F(DaysheetExportsTest, WithoutTheOptionRecordTheFiguresKeepTheirScaleOnPaper) {
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  const std::filesystem::path reading = printout_.folder().MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  std::filesystem::remove(reading / "mopttbl.dat");
  ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);

  const tool::testing::PdfWordPage page = WordsOf(printout_.file());
  for (const char* figure : {"176.36", "1000.00", "100", "-110.00", "-110"})
    EXPECT_TRUE(HasWord(page, figure)) << figure;
  for (const char* wrong : {"17636", "100000", "0.100", "-11000", "-0.110"})
    EXPECT_FALSE(HasWord(page, wrong)) << wrong;
}

// On paper smaller than the page needs (7.23 x 10.55 inches), the page is
// scaled down to fit it whole: every word stands on the paper as printed on
// A4, and the comment box keeps its bottom.
TEST_F(DaysheetExportsTest, OnSmallerPaperThePageIsScaledDownWhole) {
  const std::filesystem::path reading = printout_.folder().MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  // Long figures, so that a cut one would show: the gross sales and the
  // plus departments' amounts.
  testing::ReadingFiles(reading).WriteTrans(36, {{35, "7"}}, {{26, "9876543.21"}});
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);
  const tool::testing::PdfWordPage a4 = WordsOf(printout_.file());
  std::vector<std::string> wordsOnA4;
  for (const auto& word : a4.words)
    wordsOnA4.push_back(word.text);
  std::sort(wordsOnA4.begin(), wordsOnA4.end());
  ASSERT_TRUE(HasWord(a4, "9876543.21"));
  ASSERT_TRUE(HasWord(a4, "2025年6月15日(日)"));

  for (const QPageSize::PageSizeId paper : {QPageSize::JisB5, QPageSize::A5}) {
    SCOPED_TRACE(QPageSize(paper).name().toStdString());
    ASSERT_TRUE(UsePaper(paper));
    ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);

    const tool::testing::PdfWordPage page = WordsOf(printout_.file());
    const QSizeF size = QPageSize(paper).size(QPageSize::Point);
    EXPECT_NEAR(page.width, size.width(), 1);
    EXPECT_NEAR(page.height, size.height(), 1);
    std::vector<std::string> words;
    for (const auto& word : page.words) {
      words.push_back(word.text);
      EXPECT_GE(word.left, 0) << word.text;
      EXPECT_GE(word.top, 0) << word.text;
      EXPECT_LE(word.right, page.width) << word.text;
      EXPECT_LE(word.bottom, page.height) << word.text;
    }
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, wordsOnA4);

    // The lowest ink on the paper is the comment box's bottom rule, across
    // most of the page, with room below it.
    const auto image = tool::testing::PdfPageImage(printout_.file(), 1, 100);
    ASSERT_TRUE(image);
    int lowest = -1;
    int inked = 0;
    for (int y = image->height - 1; y >= 0 && lowest < 0; --y) {
      inked = 0;
      for (int x = 0; x < image->width; ++x)
        inked += image->At(x, y) < 128 ? 1 : 0;
      if (inked > 0)
        lowest = y;
    }
    EXPECT_GT(inked, image->width * 2 / 3);
    EXPECT_LT(lowest, image->height - 20);  // a fifth of an inch free below
  }
}

// The register's 99 departments at their largest, 19 of them minus: the
// totals are wider than their cells at the page's font. Each prints whole,
// no wider than its cell, on A4 as on the smaller papers (the clip at the
// cell's edge once cut their sign, which the PDF's words still held).
TEST_F(DaysheetExportsTest, AFigureWiderThanItsCellPrintsWholeWithinIt) {
  const std::filesystem::path reading = printout_.folder().MakeFolder("2025/06/15/14_30");
  const testing::ReadingFiles files(reading);
  files.WriteSample();
  files.WriteOption(false, 2);
  std::vector<testing::Department> departments;
  for (int i = 1; i <= 99; ++i) {
    const bool plus = i > 19;
    departments.push_back({"部門名" + std::to_string(i), plus ? "9999.999" : "-9999.999",
                           plus ? "9999999.99" : "-9999999.99", plus});
  }
  files.WriteDepartments(departments);
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  // The cells' widths less the insets, in points at the page's scale: the
  // quantities' 188/256 inch and the amounts' 238/256.
  const std::pair<const char*, double> totals[] = {{"-189999.981", 188 * 72 / 256.0},
                                                   {"-189999999.81", 238 * 72 / 256.0},
                                                   {"799999.920", 188 * 72 / 256.0},
                                                   {"799999999.20", 238 * 72 / 256.0}};
  double labelOnA4 = 0;
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::JisB5, QPageSize::A5}) {
    SCOPED_TRACE(QPageSize(paper).name().toStdString());
    if (paper != QPageSize::A4) {
      ASSERT_TRUE(UsePaper(paper));
    }
    ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);
    const tool::testing::PdfWordPage page = WordsOf(printout_.file());
    const auto word = [&page](const std::string& text) {
      const auto found = std::find_if(page.words.begin(), page.words.end(),
                                      [&](const auto& printed) { return printed.text == text; });
      return found == page.words.end() ? std::optional<tool::testing::PdfWord>() : *found;
    };
    // The page's scale, by a label that keeps its font.
    const auto label = word("総売上合計");
    ASSERT_TRUE(label);
    if (paper == QPageSize::A4)
      labelOnA4 = label->right - label->left;
    const double scale = (label->right - label->left) / labelOnA4;
    for (const auto& [total, cell] : totals) {
      const auto printed = word(total);
      ASSERT_TRUE(printed) << total;
      EXPECT_LE(printed->right - printed->left, cell * scale + 0.5) << total;
    }
  }
}

// A5 holds a register's figures; a figure longer than A5 holds readably
// refuses it, and the paper named then is one that holds the report, never
// A5 again; on it the report prints.
TEST_F(DaysheetExportsTest, APaperRefusedAsTooSmallIsNeverThePaperNamed) {
  const std::filesystem::path reading = printout_.folder().MakeFolder("2025/06/15/14_30");
  const testing::ReadingFiles files(reading);
  files.WriteSample();
  files.WriteDepartments({{"D", "-98999999.999", "-1.00", false}});
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  ASSERT_TRUE(UsePaper(QPageSize::A5));
  EXPECT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_ERR_PAPER);
  EXPECT_FALSE(std::filesystem::exists(printout_.file())) << "nothing printed";
  char paper[32] = "untouched";
  ASSERT_EQ(GetNippoPaper(printerDc_, paper, sizeof paper), 6);
  EXPECT_STREQ(paper, "JIS B5");
  ASSERT_TRUE(UsePaper(QPageSize::JisB5));
  EXPECT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);
  EXPECT_EQ(GetNippoPaper(printerDc_, paper, sizeof paper), 0);
  EXPECT_STREQ(paper, "");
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

// "PDFファイル" chosen in the printer set-up dialog: its device context.
DaysheetDC* PdfFileChosenInSetup(DaysheetDevMode* devMode, char* name) {
  tool::testing::AnswerPrinterSetup([](tool::PrinterSetupDialog& dialog) {
    QComboBox& names = *dialog.printerName();
    names.setCurrentIndex(names.findText(QStringLiteral("PDFファイル")));
    dialog.okButton()->click();
  });
  return GetConfPrinterDC(devMode, name);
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
  DaysheetDC* pdfDc = PdfFileChosenInSetup(devMode, name);
  ASSERT_NE(pdfDc, nullptr);
  DeletePrinterDC(printerDc);
  EXPECT_EQ(std::string(name), tool::FixedText("PDFファイル"));

  const std::filesystem::path reading = dir.MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  QString proposed;
  AnswerSaveAs(dir / "saved.pdf", proposed);
  EXPECT_EQ(PrintNippo(pdfDc, reading.c_str()), NIPPO_OK);
  EXPECT_EQ(proposed.toStdString(), (documents / "売上日報_20250615_1430.pdf").string());
  char file[512] = {};
  EXPECT_EQ(GetNippoFile(pdfDc, file, sizeof file),
            static_cast<int32_t>((dir / "saved.pdf").string().size()));
  EXPECT_EQ(std::string(file), (dir / "saved.pdf").string());
  const auto pages = tool::testing::PdfPages(dir / "saved.pdf");
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  EXPECT_NE((*pages)[0].find("部門名19"), std::string::npos);

  AnswerSaveAs(std::nullopt, proposed);
  EXPECT_EQ(PrintNippo(pdfDc, reading.c_str()), NIPPO_CANCELLED);
  DeletePrinterDC(pdfDc);
  FreeDevMode(devMode);
}

TEST(DaysheetPdfFile, AFileThatCannotBeWrittenIsToldByItsName) {
  const testing_support::TempDir dir;
  const std::filesystem::path reading = dir.MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  const testing_support::ScopedEnv home("HOME", (dir / "home").string());
  const testing_support::ScopedEnv config("XDG_CONFIG_HOME", (dir / "home/.config").string());
  // A file below a file, named by QRM910_PRINT_PDF; a file in a folder
  // without write permission (which binds only a user who is not root),
  // named also as the answer to the question for the file of "PDFファイル".
  dir.Write("plain", "not a folder");
  std::vector<std::pair<std::filesystem::path, bool>> files = {{dir / "plain/report.pdf", false}};
  if (::geteuid() != 0) {
    const std::filesystem::path locked = dir.MakeFolder("locked");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    files.push_back({locked / "report.pdf", false});
    files.push_back({locked / "report.pdf", true});
  }
  for (const auto& [file, asked] : files) {
    SCOPED_TRACE(file.string() + (asked ? ", asked" : ""));
    const testing_support::ScopedEnv pdf(tool::kPrintPdfVariable,
                                         asked ? std::nullopt : std::optional(file.string()));
    DaysheetDevMode* devMode = nullptr;
    char name[DAYSHEET_DEVICE_NAME_SIZE] = {};
    DaysheetDC* printerDc = GetDefPrinterDC(&devMode, name);
    ASSERT_NE(printerDc, nullptr);
    if (asked) {
      DaysheetDC* pdfDc = PdfFileChosenInSetup(devMode, name);
      ASSERT_NE(pdfDc, nullptr);
      DeletePrinterDC(printerDc);
      printerDc = pdfDc;
      QString proposed;
      AnswerSaveAs(file, proposed);
    }
    EXPECT_EQ(PrintNippo(printerDc, reading.c_str()), NIPPO_ERR_FILE);
    char named[512] = "untouched";
    const int32_t length = GetNippoFile(printerDc, named, sizeof named);
    EXPECT_EQ(std::string(named), file.string());
    EXPECT_EQ(length, static_cast<int32_t>(file.string().size()));
    // A buffer too small takes what fits and asks for more.
    char small[8];
    EXPECT_EQ(GetNippoFile(printerDc, small, sizeof small), length);
    EXPECT_EQ(std::string(small), file.string().substr(0, 7));
    DeletePrinterDC(printerDc);
    FreeDevMode(devMode);
  }
}

// A stored reading holds both report files: one missing or unreadable is
// damage, and a page of its placeholders ("部門1" ... with 0) would pass
// for a day without sales. The print is refused and the file named; a day
// without sales still prints its zeros.
TEST_F(DaysheetExportsTest, AReadingWithoutAReportFileIsRefusedAndTheFileNamed) {
  printerDc_ = GetDefPrinterDC(&devMode_, name_);
  ASSERT_NE(printerDc_, nullptr);
  for (const auto& [how, damage] : testing::FileDamages()) {
    for (const char* missing : {"TransX1.csv", "DeptX1.csv"}) {
      SCOPED_TRACE(std::string(missing) + ": " + how);
      const testing_support::TempDir dir;
      const std::filesystem::path reading = dir.MakeFolder("2025/06/15/14_30");
      testing::ReadingFiles(reading).WriteSample();
      damage(reading / missing);
      EXPECT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_ERR_FILE);
      char file[512] = {};
      EXPECT_GT(GetNippoFile(printerDc_, file, sizeof file), 0);
      EXPECT_EQ(std::string(file), (reading / missing).string());
      EXPECT_FALSE(std::filesystem::exists(printout_.file())) << "nothing printed";
    }
  }

  // A day without sales: both files there, every figure 0.
  const std::filesystem::path reading = printout_.folder().MakeFolder("2025/06/16/09_00");
  const testing::ReadingFiles files(reading);
  files.WriteSample();
  files.WriteDayWithoutSales();
  ASSERT_EQ(PrintNippo(printerDc_, reading.c_str()), NIPPO_OK);
  const tool::testing::PdfWordPage page = WordsOf(printout_.file());
  for (const char* text : {"総売上合計", "部門名1", "部門名20", "＋部門計", "－部門計"})
    EXPECT_TRUE(HasWord(page, text)) << text;
  EXPECT_FALSE(HasWord(page, "部門1"));
  EXPECT_GE(std::count_if(page.words.begin(), page.words.end(),
                          [](const auto& word) { return word.text == "0"; }),
            40);
}

// The first report of a fresh process that runs in the Japanese locale, as
// the tools do: there the desktop lists the IPA fonts by their Japanese
// names.
TEST(DaysheetOutsideCaller, TheFirstReportOfAJapaneseProcessIsDrawn) {
  const tool::testing::PdfPrintout printout;
  const testing_support::TempDir& dir = printout.folder();
  const std::filesystem::path reading = dir.MakeFolder("2025/06/15/14_30");
  testing::ReadingFiles(reading).WriteSample();
  const testing_support::ScopedEnv lang("LANG", "ja_JP.UTF-8");
  const testing_support::ScopedEnv all("LC_ALL", std::nullopt);
  const testing_support::ScopedEnv messages("LC_MESSAGES", std::nullopt);
  const testing_support::ScopedEnv language("LANGUAGE", std::nullopt);
  const testing_support::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");

  auto caller = platform::ChildProcess::Start(DAYSHEET_OUTSIDE_CALLER,
                                              {reading.string(), (dir / "result").string()});
  ASSERT_TRUE(caller);
  ASSERT_EQ(testing_support::WaitForExit(*caller), 0);
  // The process ran Japanese (Qt and the font configuration read LANG), and
  // its first report was drawn whole.
  EXPECT_EQ(dir.Read("result"), "ja_JP " + std::to_string(NIPPO_OK) + "\n");
  const auto pages = tool::testing::PdfPages(printout.file());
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
