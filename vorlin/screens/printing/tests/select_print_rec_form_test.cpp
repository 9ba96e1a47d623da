#include "vorlin/screens/printing/select_print_rec_form.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/testing/temp_dir.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/printer_setup_dialog.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/pdf_info.h"
#include "tool_common/qt/testing/pdf_on_a_small_disk.h"
#include "tool_common/qt/testing/pdf_printout.h"
#include "tool_common/qt/testing/printer_setup_answer.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/qt/testing/words_within_paper.h"
#include "tool_common/testing/fake_printer.h"
#include "tool_common/testing/pdf_image.h"
#include "tool_common/testing/pdf_text.h"
#include "vorlin/screens/testing/plu_records.h"
#include "vorlin/screens/testing/staged_suite.h"

namespace vorlin {
namespace {

// How often a word stands in the printed pages.
int Occurrences(const std::vector<std::string>& pages, const std::string& word) {
  int count = 0;
  for (const std::string& page : pages) {
    for (std::size_t at = page.find(word); at != std::string::npos; at = page.find(word, at + 1)) {
      const bool whole = (at + word.size() == page.size() ||
                          !std::isalnum(static_cast<unsigned char>(page[at + word.size()])));
      count += whole ? 1 : 0;
    }
  }
  return count;
}

// A click on the option's button (its label may end before the widget does).
void Choose(QRadioButton* option) {
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

class SelectPrintRecFormTest : public ::testing::Test, protected testing::StagedSuite {
 protected:
  void OpenPluList(const std::vector<int>& codes) {
    OpenInitialValues({"PLU"});
    testing::PluSet(codes).WriteHex(session->paths().dataDir);
    ASSERT_TRUE(LoadScreen("PLU List", "PLU List"));
  }

  std::vector<std::string> Printed() const {
    const auto pages = tool::testing::PdfPages(printout_.file());
    EXPECT_TRUE(pages.has_value());
    return pages.value_or(std::vector<std::string>{});
  }

  tool::testing::PdfPrintout printout_;
  tool::QtPrinter printer_;
};

TEST_F(SelectPrintRecFormTest, ShowsThePdfPrinterWithAllRecordsChosen) {
  OpenPluList({1, 2});
  SelectPrintRecForm form(*session, printer_, "PLU");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴォルリン"));
  EXPECT_EQ(form.label4()->text(), QString::fromStdString(printout_.file().string()));
  EXPECT_TRUE(form.optAll()->isChecked());
  EXPECT_TRUE(form.optRange()->isEnabled());
  EXPECT_EQ(form.textMin()->text(), QStringLiteral("1"));
  EXPECT_FALSE(form.textMin()->isEnabled());
  Choose(form.optRange());
  EXPECT_TRUE(form.textMin()->isEnabled());
  EXPECT_TRUE(form.textMax()->isEnabled());
  EXPECT_EQ(form.command1()->geometry(), QRect(208, 16, 105, 25));

  SelectPrintRecForm departments(*session, printer_, "Department");
  EXPECT_FALSE(departments.optRange()->isEnabled());
}

// A printer named with a tag shows whole, the tag kept and nothing struck
// through, bold or underlined.
TEST_F(SelectPrintRecFormTest, ShowsThePrinterNameAsItIs) {
  OpenPluList({1});
  for (const char* tag : tool::testing::kMarkupTags) {
    SCOPED_TRACE(tag);
    const QString name = QStringLiteral("%1レジ横のプリンタ").arg(QLatin1String(tag));
    tool::testing::FakePrinter printer;
    printer.deviceName = tool::ToCp932(name).value();
    SelectPrintRecForm form(*session, printer, "PLU");
    EXPECT_EQ(tool::testing::ShownText(*form.label4()), name);
  }
}

// The least blank between two printed lines of a page, in pixel rows, and
// how many lines the page holds: a line is a run of pixel rows with ink.
std::pair<int, int> LeastRoomBetweenLines(const tool::testing::GreyImage& page) {
  int lines = 0;
  int least = page.height;
  int lastInk = -1;
  bool inLine = false;
  for (int y = 0; y < page.height; ++y) {
    bool ink = false;
    for (int x = 0; x < page.width && !ink; ++x)
      ink = page.At(x, y) < 128;
    if (ink && !inLine) {
      ++lines;
      if (lastInk >= 0)
        least = std::min(least, y - lastInk - 1);
    }
    if (ink)
      lastInk = y;
    inLine = ink;
  }
  return {lines, least};
}

TEST_F(SelectPrintRecFormTest, PrintsAllRecordsUnderTheTitleNumberAndCaptionsOfEveryPage) {
  const std::vector<int> codes = testing::CodeRange(1, 150);
  OpenPluList(codes);
  SelectPrintRecForm form(*session, printer_, "PLU");
  form.show();
  QTest::mouseClick(form.command1(), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);

  const std::vector<std::string> pages = Printed();
  ASSERT_GE(pages.size(), 2u);  // 150 lines do not fit one page
  const std::string count = std::to_string(pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    const std::vector<std::string> page = {pages[p]};
    EXPECT_EQ(Occurrences(page, "ＰＬＵ一覧"), 1);
    // (pdftotext drops the narrow blanks of the proportional font.)
    std::string unspaced = pages[p];
    std::erase(unspaced, ' ');
    EXPECT_EQ(Occurrences({unspaced}, std::to_string(p + 1) + "/" + count), 1);
    for (const char* caption : {"コード", "商品名称", "部門", "単価", "価格設定", "販売方法"})
      EXPECT_EQ(Occurrences(page, caption), 1) << caption;
  }
  // Every record on one line of its own: code, name and department.
  for (const int code : codes) {
    const std::string name = "PLU" + std::to_string(code);
    EXPECT_EQ(Occurrences(pages, name), 1) << name;
  }
  const std::size_t line = pages[0].find("PLU1 ");
  ASSERT_NE(line, std::string::npos);
  const std::size_t start = pages[0].rfind('\n', line) + 1;
  const std::string first = pages[0].substr(start, pages[0].find('\n', line) - start);
  EXPECT_EQ(first.substr(first.find_first_not_of(' '), 1), "1");

  // On paper, at the resolutions of common printers: at least a hundredth of
  // an inch free between one line and the next.
  for (const int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    const auto image = tool::testing::PdfPageImage(printout_.file(), 1, dpi);
    ASSERT_TRUE(image);
    const auto [lines, least] = LeastRoomBetweenLines(*image);
    EXPECT_GT(lines, 40);
    EXPECT_GE(least, dpi / 100);
  }
}

// The printed words of a page by line (pdftotext's boxes whose tops agree),
// each line from left to right.
std::vector<std::vector<tool::testing::PdfWord>> LinesOf(const tool::testing::PdfWordPage& page) {
  std::vector<std::vector<tool::testing::PdfWord>> lines;
  std::vector<tool::testing::PdfWord> words = page.words;
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::abs(a.top - b.top) > 1 ? a.top < b.top : a.left < b.left;
  });
  for (const auto& word : words) {
    if (lines.empty() || std::abs(lines.back().front().top - word.top) > 1)
      lines.emplace_back();
    lines.back().push_back(word);
  }
  return lines;
}

// Names as wide as the register's bytes allow, full-width (16 bytes of a
// PLU, 12 of a tax rate in a column of 900 twips): each stands whole, clear
// of the columns beside it.
TEST_F(SelectPrintRecFormTest, FullWidthNamesRunOverNoOtherColumn) {
  struct Case {
    const char* item;
    const char* screen;
    const char* file;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"PLU", "PLU List", "Plu", {"ＷＷＷＷＷＷＷＷ", "ＭＭＭＭＭＭＭＭ", "アイウエオカキク"}},
      {"RAMTAX", "RAMTAX List", "Tax", {"ＷＷＷＷＷＷ", "ＭＭＭＭＭＭ", "軽減税率８％"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    OpenInitialValues({c.item});
    std::vector<register_model::RecordText> records;
    for (std::size_t n = 0; n < c.names.size(); ++n) {
      const int code = static_cast<int>(n) + 1;
      records.push_back(
          std::string_view(c.file) == "Plu"
              ? register_data::MakeRecord("Plu", {{"code", code},
                                                  {"name", c.names[n]},
                                                  {"department", 12},
                                                  {"unit_price", 987654}})
              : register_data::MakeRecord(
                    "Tax", {{"number", code}, {"rate", 800}, {"name", c.names[n]}, {"in_use", 1}}));
    }
    register_data::MakeDataSet(c.file, records).WriteHex(session->paths().dataDir);
    ASSERT_TRUE(LoadScreen(c.screen, c.screen));
    SelectPrintRecForm form(*session, printer_, c.item);
    form.show();
    QTest::mouseClick(form.command1(), Qt::LeftButton);

    const auto pages = tool::testing::PdfWordBoxes(printout_.file());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    int named = 0;
    for (const auto& line : LinesOf((*pages)[0])) {
      std::string texts;
      for (const auto& word : line)
        texts += word.text + " | ";
      SCOPED_TRACE(texts);
      // No word's box reaches into the next one's.
      for (std::size_t w = 0; w + 1 < line.size(); ++w)
        EXPECT_LT(line[w].right, line[w + 1].left) << line[w].text << " | " << line[w + 1].text;
      for (const auto& word : line)
        named += std::count(c.names.begin(), c.names.end(), word.text);
    }
    EXPECT_EQ(named, static_cast<int>(c.names.size()));
  }
}

// The department list, the widest, keeps on JIS B5 and A5 every column and
// word it prints on A4 (課税区分 among them), scaled down whole within the
// page.
TEST_F(SelectPrintRecFormTest, TheDepartmentListKeepsEveryColumnOnSmallerPaper) {
  OpenInitialValues({"Department"});
  ASSERT_TRUE(LoadScreen("Department List", "Department List"));
  std::set<std::string> onA4;
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::JisB5, QPageSize::A5}) {
    SCOPED_TRACE(QPageSize(paper).name().toStdString());
    SelectPrintRecForm form(*session, printer_, "Department");
    form.show();
    tool::testing::ChoosePaperInPrinterSetup(paper);
    QTest::mouseClick(form.command3(), Qt::LeftButton);
    QTest::mouseClick(form.command1(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages().empty());
    const std::set<std::string> words = tool::testing::WordsWithinPaper(printout_.file(), paper);
    if (paper == QPageSize::A4) {
      onA4 = words;
      for (const char* caption :
           {"コード", "部門名称", "グループ", "単価", "高額限度額", "符号", "価格設定", "課税区分"})
        EXPECT_TRUE(onA4.contains(caption)) << caption;
      continue;
    }
    for (const std::string& word : onA4)
      EXPECT_TRUE(words.contains(word)) << word;
  }
}

TEST_F(SelectPrintRecFormTest, PrintsARangeOfCodes) {
  OpenPluList({10, 20, 30, 40, 50});
  SelectPrintRecForm form(*session, printer_, "PLU");
  form.show();
  Choose(form.optRange());
  form.textMin()->setText(QStringLiteral("15"));
  form.textMax()->setText(QStringLiteral("40"));
  QTest::mouseClick(form.command1(), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);

  const std::vector<std::string> pages = Printed();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Occurrences(pages, "ＰＬＵ一覧"), 1);
  EXPECT_EQ(Occurrences(pages, "商品名称"), 1);
  for (const char* name : {"PLU20", "PLU30", "PLU40"})
    EXPECT_EQ(Occurrences(pages, name), 1) << name;
  for (const char* name : {"PLU10", "PLU50"})
    EXPECT_EQ(Occurrences(pages, name), 0) << name;
}

// 印刷 is the default button: the dialog opens on it, and Return prints
// from the range boxes too; Return on another button presses that one.
TEST_F(SelectPrintRecFormTest, ReturnPrintsThroughTheDefaultButton) {
  tool::PressFocusedButtonsOnReturn();
  OpenPluList({10, 20, 30});
  struct Case {
    const char* how;
    std::function<void(SelectPrintRecForm&)> keys;
    bool printed;
  };
  const Case cases[] = {
      {"at once", [](SelectPrintRecForm&) {}, true},
      {"in the range's last box",
       [](SelectPrintRecForm& form) {
         Choose(form.optRange());
         form.textMax()->setFocus();
       },
       true},
      {"on キャンセル",
       [](SelectPrintRecForm& form) { ASSERT_TRUE(tool::testing::TabTo(*form.command2())); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::filesystem::remove(printout_.file());
    SelectPrintRecForm form(*session, printer_, "PLU");
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    c.keys(form);
    tool::testing::TypeKey(Qt::Key_Return);
    EXPECT_EQ(form.result(), c.printed ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(std::filesystem::exists(printout_.file()), c.printed);
  }
}

TEST_F(SelectPrintRecFormTest, ARangeWithItsHighestCodeBelowItsLowestIsRefused) {
  OpenPluList({1, 2, 3});
  SelectPrintRecForm form(*session, printer_, "PLU");
  form.show();
  Choose(form.optRange());
  form.textMin()->setText(QStringLiteral("3"));
  form.textMax()->setText(QStringLiteral("2"));
  QTest::mouseClick(form.command1(), Qt::LeftButton);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].icon, tool::MessageIcon::kError);
  EXPECT_TRUE(form.isVisible());  // the dialog stays open with its entries
  EXPECT_EQ(form.textMin()->text(), QStringLiteral("3"));
  EXPECT_FALSE(std::filesystem::exists(printout_.file()));
}

TEST_F(SelectPrintRecFormTest, WithoutAPrinterOnlyCancelRemains) {
  OpenPluList({1});
  tool::testing::FakePrinter none;
  none.deviceName = std::nullopt;
  SelectPrintRecForm form(*session, none, "PLU");
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_FALSE(form.frame1()->isEnabled());
  EXPECT_FALSE(form.command1()->isEnabled());
  EXPECT_FALSE(form.command3()->isEnabled());
  EXPECT_TRUE(form.command2()->isEnabled());
  EXPECT_FALSE(form.optAll()->isChecked());
  EXPECT_FALSE(form.optRange()->isChecked());
  EXPECT_EQ(form.textMin()->text(), QStringLiteral("Text1"));
  EXPECT_EQ(form.textMax()->text(), QStringLiteral("Text2"));
  EXPECT_EQ(form.label4()->text(), QString());
}

TEST_F(SelectPrintRecFormTest, ThePrinterSetUpNamesTheChosenPrinter) {
  OpenPluList({1});
  tool::testing::FakePrinter fake;
  SelectPrintRecForm form(*session, fake, "PLU");
  fake.QueueSetup("Office Laser");
  QTest::mouseClick(form.command3(), Qt::LeftButton);
  EXPECT_EQ(form.label4()->text(), QStringLiteral("Office Laser"));
  fake.QueueSetup(std::nullopt);
  QTest::mouseClick(form.command3(), Qt::LeftButton);
  EXPECT_EQ(form.label4()->text(), QStringLiteral("Office Laser"));
  QTest::mouseClick(form.command2(), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// "プリンタの設定" shows the set-up dialog, which prints nothing; its
// choice serves the next print.
TEST_F(SelectPrintRecFormTest, ThePrinterSetUpChoosesWithoutPrinting) {
  OpenPluList({1, 2});
  SelectPrintRecForm form(*session, printer_, "PLU");
  form.show();
  tool::testing::AnswerPrinterSetup([](tool::PrinterSetupDialog& dialog) {
    dialog.landscape()->click();
    dialog.okButton()->click();
  });
  QTest::mouseClick(form.command3(), Qt::LeftButton);
  EXPECT_EQ(form.label4()->text(), QString::fromStdString(printout_.file().string()));
  EXPECT_FALSE(std::filesystem::exists(printout_.file()));

  QTest::mouseClick(form.command1(), Qt::LeftButton);
  const auto info = tool::testing::ReadPdfInfo(printout_.file());
  ASSERT_TRUE(info);
  EXPECT_GT(info->widthPoints, info->heightPoints);  // landscape
  EXPECT_EQ(Occurrences(Printed(), "PLU2"), 1);
}

// The record list printed into a PDF file on a disk without room for it, on
// a new name and over an old PDF: told as failed, the file named with
// 「ディスクに空きがありません」, and the disk as it was: no file at a new name (no
// empty one), the old PDF byte for byte, nothing left beside it.
TEST(SelectPrintRecFormOnAFullDisk, APrintIsToldAsFailedAndLeavesTheDiskAsItWas) {
  testing::StagedSuite suite;
  const testing_support::TempDir folder;
  std::string whyNot;
  const auto disk =
      tool::testing::PdfOnASmallDisk::Mount(folder / "disk", "ＰＬＵ一覧.pdf", 16 << 20, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  tool::QtPrinter printer;
  suite.OpenInitialValues({"PLU"});
  const auto print = [&](std::vector<int> codes) {
    return [&suite, &printer, codes] {
      testing::PluSet(codes).WriteHex(suite.session->paths().dataDir);
      ASSERT_TRUE(suite.LoadScreen("PLU List", "PLU List"));
      SelectPrintRecForm form(*suite.session, printer, "PLU");
      form.show();
      QTest::mouseClick(form.command1(), Qt::LeftButton);
      EXPECT_EQ(form.result(), QDialog::Accepted) << "the dialog closes all the same";
    };
  };
  const std::vector<std::string> unwritten = {
      "PDFファイルを書き込めないため、印刷できませんでした。"};
  const tool::testing::PdfPrintPath paths[] = {
      {"a list of one record", print({1}), unwritten},
      {"a list of pages", print(testing::CodeRange(1, 150)), unwritten},
  };
  EXPECT_EQ(disk->FullDiskMismatches(suite.ui, paths), "");
}

}  // namespace
}  // namespace vorlin
