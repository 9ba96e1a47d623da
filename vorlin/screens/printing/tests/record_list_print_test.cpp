/*
 * Tests RecordListPrint on staged session data with a fake printer. The fixture opens the PLU list
 * screen holding chosen record codes, and PrintedCodes reads the first column of record lines back
 * from the last printed document. The cases cover loading with and without a printer, whole and
 * range printing, range lookups and refused ranges, and an empty list. They also cover paper too
 * small to print on, printer set-up, and PDF output that fails or is cancelled. Shown messages are
 * collected by ui, so each test checks which message, if any, appeared.
 */
#include "vorlin/screens/printing/record_list_print.h"

#include <gtest/gtest.h>

#include <numeric>

#include "tool_common/fixed_text.h"
#include "tool_common/print_fit.h"
#include "tool_common/testing/fake_printer.h"
#include "tool_common/testing/message_lines.h"
#include "vorlin/screens/testing/plu_records.h"
#include "vorlin/screens/testing/staged_suite.h"

namespace vorlin {
namespace {

using tool::FixedText;
using tool::testing::FakePrinter;
using tool::testing::PrintedText;

class RecordListPrintTest : public ::testing::Test, protected testing::StagedSuite {
 protected:
  // The PLU list with records of these codes, as the record list leaves it.
  RecordListPrint& OpenPluList(const std::vector<int>& codes) {
    // The order matters: initial values are staged first, then the PLU records with these codes
    // are written, and the screen is loaded last so the session holds them. Each call builds a new
    // RecordListPrint in print_.
    OpenInitialValues({"PLU"});
    testing::PluSet(codes).WriteHex(session->paths().dataDir);
    EXPECT_TRUE(LoadScreen("PLU List", "PLU List"));
    print_ = std::make_unique<RecordListPrint>(*session, printer_, "PLU");
    return *print_;
  }

  // The first column's texts of the record lines (line 4 on, a line every
  // 1.5 line heights, on every page).
  std::vector<std::string> PrintedCodes() const {
    std::vector<std::string> codes;
    for (const auto& page : printer_.documents().back().pages) {
      for (const PrintedText& text : page) {
        // x == 0 keeps the first column only. The y bound drops the title and page number (45) and
        // the captions (585), so the first record line found is 4 × 270 + 45 = 1125.
        if (text.x == 0 && text.y >= 4 * kLinePitch)
          codes.push_back(text.text);
      }
    }
    return codes;
  }

  // The fake printer's 180-twip line height plus 45 twips free above and below gives one line
  // every 270 twips.
  static constexpr int32_t kLinePitch = 180 + 2 * 45;

  FakePrinter printer_;
  std::unique_ptr<RecordListPrint> print_;
};

TEST_F(RecordListPrintTest, LoadNamesThePrinterAndChoosesAllRecords) {
  RecordListPrint& print = OpenPluList({1, 2});
  ASSERT_TRUE(print.Load());
  EXPECT_EQ(print.deviceName(), "Fake Printer");
  EXPECT_TRUE(print.printerReady());
  EXPECT_TRUE(print.allRecords());
  EXPECT_EQ(print.minText, "1");
  EXPECT_EQ(print.maxText, "1");
  EXPECT_TRUE(print.rangeOptionEnabled());
  EXPECT_FALSE(print.codeBoxesEnabled());
  // codeBoxesEnabled follows the option: false while all records are chosen, true once the range
  // is chosen.
  print.ChooseAllRecords(false);
  EXPECT_TRUE(print.codeBoxesEnabled());

  // The department list is always printed whole.
  RecordListPrint departments(*session, printer_, "Department");
  ASSERT_TRUE(departments.Load());
  EXPECT_FALSE(departments.rangeOptionEnabled());
  // Neither load, with or without the range option, shows a message.
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(RecordListPrintTest, WithoutAPrinterOnlyCancelRemains) {
  RecordListPrint& print = OpenPluList({1});
  // The fake printer reports no device, so Load takes its early return.
  printer_.deviceName = std::nullopt;
  EXPECT_FALSE(print.Load());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0],
            (tool::MessageBox{FixedText("プリンタが設定されていません。プリンタを設定してから、"
                                        "もう一度実行してください。"),
                              FixedText("印刷"), tool::MessageButtons::kOk,
                              tool::MessageIcon::kWarning}));
  EXPECT_FALSE(print.printerReady());
  EXPECT_EQ(print.deviceName(), "");
  EXPECT_FALSE(print.optionChosen());
  EXPECT_FALSE(print.codeBoxesEnabled());
  // The design texts remain because Load returned before setting the range to 1 to 1.
  EXPECT_EQ(print.minText, "Text1");
  EXPECT_EQ(print.maxText, "Text2");
}

TEST_F(RecordListPrintTest, PrintsEveryRecordUnderTheCaptionsAndKeepsTheShownRecord) {
  RecordListPrint& print = OpenPluList(testing::CodeRange(1, 150));
  ASSERT_TRUE(print.Load());
  // Record 7 is shown before printing, so its restoration can be checked once the run has moved
  // through every record.
  session->records.currentRecord = 7;
  EXPECT_TRUE(print.PrintRecordList());
  ASSERT_EQ(printer_.documents().size(), 1u);
  const auto& document = printer_.documents()[0];
  EXPECT_TRUE(document.ended);
  EXPECT_EQ(document.title, FixedText("ＰＬＵ一覧"));
  // 150 records at 51 per page give 51, 51 and 48 records, which is three pages.
  EXPECT_EQ(document.pages.size(), 3u);  // 55 lines of 270 twips a page, 51 of them records
  const auto& first = document.pages[0];
  EXPECT_EQ(first[0], (PrintedText{0, 45, FixedText("ＰＬＵ一覧")}));
  EXPECT_EQ(first[1].text, "1 / 3");
  EXPECT_EQ(first[2], (PrintedText{0, 585, FixedText("コード")}));
  EXPECT_EQ(first[3], (PrintedText{900, 585, FixedText("商品名称")}));
  // Index 8 follows the title, the page number and six captions; the first record lies on line
  // four at 1125.
  EXPECT_EQ(first[8], (PrintedText{0, 1125, "1"}));
  EXPECT_EQ(first[9], (PrintedText{900, 1125, "PLU1            "}));  // 16 bytes of text
  EXPECT_EQ(first[10], (PrintedText{3300, 1125, "1"}));               // the department
  EXPECT_EQ(document.pages[2][0].text, FixedText("ＰＬＵ一覧"));
  EXPECT_EQ(document.pages[2][1].text, "3 / 3");
  std::vector<std::string> expected;
  for (const int code : testing::CodeRange(1, 150))
    expected.push_back(std::to_string(code));
  EXPECT_EQ(PrintedCodes(), expected);
  EXPECT_EQ(session->records.currentRecord, 7);
}

// On paper where the list could not be read, nothing is printed or asked,
// the user is told, and the dialog stays for another paper.
TEST_F(RecordListPrintTest, PaperTooSmallToReadTheListOnPrintsNothing) {
  OpenInitialValues({"Department"});
  ASSERT_TRUE(LoadScreen("Department List", "Department List"));
  RecordListPrint print(*session, printer_, "Department");
  ASSERT_TRUE(print.Load());
  // cancelsFileQuestion is set as well: had the fit check not come before StartDocument, the run
  // would end with no message. The single message and the missing document show that the paper
  // check came first.
  printer_.device = {600, 600, 100, 100, 2480, 3496, 2280, 3296};  // A6
  printer_.cancelsFileQuestion = true;
  EXPECT_FALSE(print.PrintRecordList());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, tool::PaperTooSmallMessage());
  EXPECT_EQ(ui.messages()[0].title, FixedText("印刷"));
  EXPECT_TRUE(printer_.documents().empty());
}

TEST_F(RecordListPrintTest, FindsTheRecordsOfACodeRange) {
  RecordListPrint& print = OpenPluList({10, 20, 30});
  struct Case {
    const char* code;
    int32_t first, last;
  };
  // For "12", FindFirstInRange finds record 2 (key 20) and FindLastInRange finds record 1 (key
  // 10). Text that does not fully parse, and the empty string, find nothing at either end.
  const Case cases[] = {
      {"12", 2, 1}, {"25", 3, 2}, {"20", 2, 2},    {"5", 1, -1},      {"35", -1, 3},
      {"10", 1, 1}, {"30", 3, 3}, {"abc", -1, -1}, {"12abc", -1, -1}, {"", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(print.FindFirstInRange(c.code), c.first) << c.code;
    EXPECT_EQ(print.FindLastInRange(c.code), c.last) << c.code;
  }
}

TEST_F(RecordListPrintTest, PrintsTheRecordsOfARange) {
  struct Case {
    std::vector<int> codes;
    const char* min;
    const char* max;
    std::vector<std::string> printed;
  };
  // For "1" to "1" over keys 5, 6 and 7, the low end finds record 1 but the high end finds none.
  // For "12abc", the leading numbers 12 and 25 pass the order check, but the low lookup fails.
  // Both cases print without records and show no message.
  const Case cases[] = {
      {{10, 20, 30}, "12", "25", {"20"}}, {{10, 20, 30}, "10", "30", {"10", "20", "30"}},
      {{5, 6, 7}, "1", "1", {}},          // below every key: title and captions only
      {{10, 20, 30}, "40", "50", {}},     // above every key
      {{10, 20, 30}, "21", "29", {}},     // the lookups cross
      {{10, 20, 30}, "12abc", "25", {}},  // not a number: no record
  };
  for (const Case& c : cases) {
    OpenPluList(c.codes);
    ASSERT_TRUE(print_->Load());
    print_->ChooseAllRecords(false);
    print_->minText = c.min;
    print_->maxText = c.max;
    EXPECT_TRUE(print_->PrintRecordList()) << c.min;
    EXPECT_EQ(PrintedCodes(), c.printed) << c.min << "-" << c.max;
    EXPECT_EQ(printer_.documents().back().pages[0][0].text, FixedText("ＰＬＵ一覧"));
  }
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(RecordListPrintTest, ARangeWhoseHighestCodeIsBelowItsLowestIsRefused) {
  RecordListPrint& print = OpenPluList({1, 2, 3, 4, 5});
  ASSERT_TRUE(print.Load());
  print.ChooseAllRecords(false);
  print.minText = "5";
  // The order check compares leading numbers, so " 3x" counts as 3, which is below 5.
  print.maxText = " 3x";  // the leading number counts
  EXPECT_FALSE(print.PrintRecordList());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0],
            (tool::MessageBox{
                FixedText("印刷範囲の指定が正しくありません。"
                          "終わりのコードには始めのコード以上の値を入力してください。"),
                FixedText("ヴォルリン"), tool::MessageButtons::kOk, tool::MessageIcon::kError}));
  // The refusal comes before any document is started.
  EXPECT_TRUE(printer_.documents().empty());
}

TEST_F(RecordListPrintTest, AListWithoutRecordsPrintsTitleAndCaptions) {
  RecordListPrint& print = OpenPluList({});
  ASSERT_TRUE(print.Load());
  EXPECT_TRUE(print.PrintRecordList());
  ASSERT_EQ(printer_.documents().size(), 1u);
  EXPECT_EQ(printer_.documents()[0].pages.size(), 1u);
  // The title, its page number and six captions.
  EXPECT_EQ(printer_.documents()[0].pages[0].size(), 8u);
}

TEST_F(RecordListPrintTest, ThePrinterSetUpChangesThePrinterUnlessCancelled) {
  RecordListPrint& print = OpenPluList({1});
  ASSERT_TRUE(print.Load());
  // A queued empty setup acts as a cancel and keeps the name; the queued "Office Laser" is then
  // adopted. Both setups count as shown.
  printer_.QueueSetup(std::nullopt);
  print.PrinterSetup();
  EXPECT_EQ(print.deviceName(), "Fake Printer");
  printer_.QueueSetup("Office Laser");
  print.PrinterSetup();
  EXPECT_EQ(print.deviceName(), "Office Laser");
  EXPECT_EQ(printer_.setupsShown(), 2);
}

TEST_F(RecordListPrintTest, APrinterThatCannotPrintIsReported) {
  RecordListPrint& print = OpenPluList({1});
  ASSERT_TRUE(print.Load());
  // The device disappears after Load. The run still returns true and reports the failure once,
  // under the printer's title.
  printer_.deviceName = std::nullopt;  // the printer went away
  EXPECT_TRUE(print.PrintRecordList());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].title, FixedText("印刷"));
}

// A PDF file that could not be opened, or not be written whole, is named
// with why; the dialog closes all the same.
TEST_F(RecordListPrintTest, APdfFileThatCannotBeWrittenIsNamedWithWhy) {
  RecordListPrint& print = OpenPluList({1});
  ASSERT_TRUE(print.Load());
  printer_.file = "/locked/list.pdf";
  // The refused case gets no document at all; the other gets a document whose writing fails. Both
  // give the same warning, naming the file and the reason.
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "not opened" : "not written whole");
    // Calls are cleared on each pass, so each pass expects exactly its own message.
    ui.ClearCalls();
    printer_.refusesDocuments = refused;
    printer_.fileError = std::make_error_code(std::errc::no_space_on_device);
    EXPECT_TRUE(print.PrintRecordList());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(
        ui.messages()[0].text,
        FixedText("PDFファイルを書き込めないため、印刷できませんでした。\n/locked/list.pdf\n" +
                  tool::testing::FullDiskReason()));
    EXPECT_EQ(ui.messages()[0].title, FixedText("印刷"));
    EXPECT_EQ(ui.messages()[0].icon, tool::MessageIcon::kWarning);
  }
}

TEST_F(RecordListPrintTest, CancellingTheQuestionForAPdfFileKeepsTheDialog) {
  RecordListPrint& print = OpenPluList({1, 2});
  ASSERT_TRUE(print.Load());
  printer_.cancelsFileQuestion = true;
  // A cancelled file question returns false with no message and no document. The same object then
  // prints normally once the question is answered.
  EXPECT_FALSE(print.PrintRecordList());
  EXPECT_TRUE(printer_.documents().empty());
  EXPECT_TRUE(ui.messages().empty());

  printer_.cancelsFileQuestion = false;
  EXPECT_TRUE(print.PrintRecordList());
  ASSERT_EQ(printer_.documents().size(), 1u);
  EXPECT_EQ(PrintedCodes(), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace vorlin
