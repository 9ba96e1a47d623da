// The CSV export: the Japanese file names, the header line of column captions,
// the copied lines, and what the user sees when an export cannot be made.
#include "tallyview/core/csv_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/scoped_deadline.h"

#include "tallyview/core/archive_step.h"
#include "tallyview/core/tests/sales_fixture.h"
#include "tool_common/failure_words.h"

namespace tallyview {
namespace {

namespace fs = std::filesystem;
using testing::SampleReading;
using testing::Stored;

class CsvExportTest : public testing::SalesTest {
 protected:
  CsvExportTest() {
    Fetched(SampleReading());
    if (ArchiveReading(session_) != ArchiveOutcome::kStored)
      throw std::runtime_error("the sample reading was not archived");
    session_.state.csvOutDir = tool::NarrowPath(app_.path() / "UserData");
  }

  std::string Exported(std::string_view utf8Name) const {
    return Read("UserData/" + std::string(utf8Name));
  }
  std::string Reading(std::string_view name) const {
    return Read("DATA/Sales-Report/2005/12/14/09_05/" + std::string(name));
  }
  tool::MessageBox Failure(std::string_view reason, const fs::path& file) const {
    tool::MessageBox box =
        Box("CSVファイルを保存できませんでした。\n" + std::string(reason), "タリービュー");
    box.text += "\n" + tool::NarrowPath(file);
    return box;
  }

  CsvExport export_{session_};
};

TEST_F(CsvExportTest, NamesTheFileFromTheReadingTheReportAndTheTotal) {
  EXPECT_EQ(export_.ExportFileName(ReportKind::kDept, 2), "200512140905部門期間計１");
  EXPECT_EQ(export_.ExportFileName(ReportKind::kTrans, 1), "200512140905取引日計");
  EXPECT_EQ(export_.ExportFileName(ReportKind::kPlu, 3), "200512140905ＰＬＵ期間計２");
  EXPECT_EQ(export_.ExportFileName(ReportKind::kClerk, 1), "200512140905責任者日計");
  EXPECT_EQ(export_.ExportFileName(ReportKind::kHourly, 4), "200512140905時間帯");
  session_.state.readingPath = Path("DATA");
  EXPECT_EQ(export_.ExportFileName(ReportKind::kDept, 1), "");
}

TEST_F(CsvExportTest, PutsTheColumnCaptionsBeforeTheReportsLines) {
  EXPECT_TRUE(export_.ExportReportCsv(ReportKind::kTrans, 1));
  EXPECT_EQ(Exported("200512140905取引日計.csv"),
            Stored("項目,名称,回数,金額\n") + Reading("TransX1.csv"));
  // A caption holding a comma is written as it is; one the catalogue lacks is "NULL".
  EXPECT_TRUE(export_.ExportReportCsv(ReportKind::kDept, 3));
  EXPECT_EQ(Exported("200512140905部門期間計２.csv"),
            Stored("コード,部門,名称,NULL\n") + Reading("DeptX3.csv"));
  // No column count: an empty header line. A count that is no number: the same.
  EXPECT_TRUE(export_.ExportReportCsv(ReportKind::kHourly, 1));
  EXPECT_EQ(Exported("200512140905時間帯日計.csv"), "\r\n" + Reading("HourlyX1.csv"));
  EXPECT_TRUE(export_.ExportReportCsv(ReportKind::kClerk, 1));
  EXPECT_EQ(Exported("200512140905責任者日計.csv"), "\r\n" + Reading("ClerkX1.csv"));
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(CsvExportTest, EndsEveryLineWithCrLfAndReplacesAnEarlierExport) {
  app_.WriteRaw("DATA/Sales-Report/2005/12/14/09_05/PluX2.csv", "a\nb\rc");
  app_.WriteRaw("UserData/200512140905ＰＬＵ期間計１.csv", "an earlier export, longer than this");
  EXPECT_TRUE(export_.ExportReportCsv(ReportKind::kPlu, 2));
  EXPECT_EQ(Exported("200512140905ＰＬＵ期間計１.csv"), "NULL,NULL\r\na\r\nb\r\nc\r\n");
}

TEST_F(CsvExportTest, AMissingReportIsToldAndLeavesNoFile) {
  const fs::path report = app_.path() / "DATA/Sales-Report/2005/12/14/09_05/ClerkX1.csv";
  fs::remove(report);
  EXPECT_FALSE(export_.ExportAllReportCsv());
  EXPECT_EQ(ui_.messages(),
            std::vector<tool::MessageBox>{Failure("レポートファイルがありません。", report)});
  // The batch exported the eight files before the clerk report, and stopped.
  EXPECT_EQ(
      Files("UserData"),
      (std::vector<std::string>{"200512140905取引日計.csv", "200512140905取引期間計１.csv",
                                "200512140905取引期間計２.csv", "200512140905部門日計.csv",
                                "200512140905部門期間計１.csv", "200512140905部門期間計２.csv",
                                "200512140905ＰＬＵ日計.csv", "200512140905ＰＬＵ期間計１.csv"}));
}

TEST_F(CsvExportTest, AFolderThatCannotTakeTheFileIsTold) {
  session_.state.csvOutDir = tool::NarrowPath(app_.path() / "Gone");
  EXPECT_FALSE(export_.ExportReportCsv(ReportKind::kTrans, 2));
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{
                                Failure("保存先のフォルダがありません。", app_.path() / "Gone")});

  // A file that cannot be put in place (a folder holds its name): the export
  // fails and leaves no part of the file behind.
  ui_.ClearCalls();
  session_.state.csvOutDir = tool::NarrowPath(app_.path() / "UserData");
  const fs::path target = app_.path() / "UserData/200512140905取引期間計１.csv";
  fs::create_directory(target);
  EXPECT_FALSE(export_.ExportReportCsv(ReportKind::kTrans, 2));
  tool::MessageBox notWritten = Failure("ファイルを書き込めません。", target);
  notWritten.text +=
      "\n" + tool::FixedText(tool::FailureReason(std::make_error_code(std::errc::is_a_directory)));
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{notWritten});
  EXPECT_EQ(Files("UserData"), std::vector<std::string>{"200512140905取引期間計１.csv"});
  EXPECT_TRUE(fs::is_directory(target));
}

// Whatever stands at the exact name of an export and is no file (a named
// pipe, a socket, a device file, a folder) is never taken for the file nor
// removed: the export fails, naming it and what it is, and leaves it.
TEST_F(CsvExportTest, AnEntryThatIsNoFileAtTheExportsNameIsRefusedAndLeft) {
  for (const testing_support::EntryInTheWay& entry : testing_support::EntriesInTheWay()) {
    SCOPED_TRACE(entry.name);
    const fs::path target = app_.path() / "UserData/200512140905取引日計.csv";
    fs::remove_all(target);
    if (!entry.make(target))
      continue;  // a device file, where only root makes one
    ui_.ClearCalls();
    EXPECT_FALSE(export_.ExportReportCsv(ReportKind::kTrans, 1));
    tool::MessageBox notWritten = Failure("ファイルを書き込めません。", target);
    notWritten.text += "\n" + tool::FixedText(tool::FailureReason(entry.error));
    EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{notWritten});
    EXPECT_TRUE(testing_support::IsStillInTheWay(target, entry));
    EXPECT_EQ(Files("UserData"), std::vector<std::string>{"200512140905取引日計.csv"});
  }
}

// An export linked to what is no file (the user's "ln -s /dev/null", or a
// link to a named pipe) is refused at once, named as the user knows it and
// where its link leads; the link stays as it was.
TEST_F(CsvExportTest, AnExportLinkedToWhatIsNoFileNamesTheLinkAndWhereItLeads) {
  const auto cases = testing_support::LinksToWhatIsNoFile(app_.path());
  ASSERT_FALSE(cases.empty());
  const fs::path target = app_.path() / "UserData/200512140905取引日計.csv";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leadsTo.string());
    fs::remove(target);
    fs::create_symlink(c.leadsTo, target);
    ui_.ClearCalls();
    {
      const testing_support::ScopedDeadline deadline("an export linked to " + c.leadsTo.string());
      EXPECT_FALSE(export_.ExportReportCsv(ReportKind::kTrans, 1));
    }
    tool::MessageBox notWritten =
        Box("CSVファイルを保存できませんでした。\nファイルを書き込めません。", "タリービュー");
    notWritten.text += tool::FailureLines({target, c.error, c.leadsTo});
    EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{notWritten});
    EXPECT_EQ(fs::read_symlink(target), c.leadsTo);
    EXPECT_EQ(Files("UserData"), std::vector<std::string>{"200512140905取引日計.csv"});
  }
}

TEST_F(CsvExportTest, AReadingWithoutItsClockCannotBeExported) {
  fs::remove(app_.path() / "DATA/Sales-Report/2005/12/14/09_05/mtimtbl.dat");
  EXPECT_FALSE(export_.ExportReportCsv(ReportKind::kTrans, 1));
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{Failure(
                                "売上データの日時（mtimtbl.dat）を読み取れません。",
                                app_.path() / "DATA/Sales-Report/2005/12/14/09_05/mtimtbl.dat")});
  EXPECT_TRUE(Files("UserData").empty());
}

}  // namespace
}  // namespace tallyview
