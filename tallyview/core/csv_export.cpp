/*
 * Copies one report file of the chosen reading, or each listed one in turn, into the export
 * folder. The file is named from the reading's register clock, the report kind and the total, and
 * gets a line of the grid's column captions on top. ExportFileName and HeaderLine serve
 * ExportReportCsv, which checks the clock record, then the report file, then the export folder,
 * and stops at the first that fails. Every failure goes through Fail and Show, which tell the user
 * and return false, so a caller can return their result directly.
 */
#include "tallyview/core/csv_export.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "tallyview/core/clock_record.h"
#include "tallyview/core/sales_grid.h"
#include "tallyview/core/text_lines.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace tallyview {
namespace fs = std::filesystem;

namespace {

// A kind the switch does not list gives an empty word, so the file name then has no kind part.
std::string_view KindWord(ReportKind kind) {
  switch (kind) {
    case ReportKind::kTrans:
      return "取引";
    case ReportKind::kDept:
      return "部門";
    case ReportKind::kPlu:
      return "ＰＬＵ";
    case ReportKind::kClerk:
      return "責任者";
    case ReportKind::kHourly:
      return "時間帯";
  }
  return {};
}

// Session paths are kept as code page 932 text; there is no folder when the conversion gives none.
std::optional<fs::path> FolderOf(const std::string& cp932) {
  return platform::PathFromCp932(cp932);
}

}  // namespace

std::string CsvExport::ExportFileName(ReportKind kind, int total) const {
  const std::optional<fs::path> reading = FolderOf(session_.state.readingPath);
  // Appending an empty part gives the reading folder with a trailing separator; with no reading
  // folder no clock is read and the name comes back empty.
  const std::optional<ClockRecord> clock =
      reading ? ReadRegisterClock(*reading / "") : std::nullopt;
  if (!clock)
    return {};
  return ReadingStamp(*clock) + std::string(KindWord(kind)) + std::string(TotalWord(total));
}

std::string CsvExport::HeaderLine(ReportKind kind) const {
  std::string line;
  bool first = true;
  for (const GridColumn& column : SalesGrid::Layout(session_.catalogue(), kind)) {
    if (!first)
      line += ",";
    line += column.caption;
    first = false;
  }
  return line;
}

bool CsvExport::ExportReportCsv(ReportKind kind, int total) {
  // With no reading folder the report is looked for under an empty, relative path.
  const fs::path reading = FolderOf(session_.state.readingPath).value_or(fs::path());
  const fs::path source = reading / ReportFileName(kind, total);
  const std::string name = ExportFileName(kind, total);
  if (name.empty())
    return Fail("売上データの日時（mtimtbl.dat）を読み取れません。", reading / "mtimtbl.dat");
  const std::optional<std::string> content = platform::ReadWholeFile(source);
  if (!content)
    return Fail("レポートファイルがありません。", source);
  const std::optional<fs::path> folder = FolderOf(session_.state.csvOutDir);
  const fs::path target = folder.value_or(fs::path()) / (name + ".csv");
  if (!folder || !platform::IsFolder(*folder))
    return Fail("保存先のフォルダがありません。", folder.value_or(fs::path()));

  // Every line, the header included, is ended with CRLF as it is added.
  std::string exported = HeaderLine(kind) + "\r\n";
  for (const std::string_view line : SplitLines(*content)) {
    exported += line;
    exported += "\r\n";
  }
  platform::FileFailure failure;
  if (!platform::ReplaceFileAtomically(target, exported, failure))
    return Fail("ファイルを書き込めません。", failure);
  return true;
}

bool CsvExport::ExportAllReportCsv() {
  // std::all_of stops at the first false, so later reports are not exported and the user sees one
  // message.
  return std::all_of(kReportFiles.begin(), kReportFiles.end(), [this](const ReportFile& report) {
    return ExportReportCsv(report.kind, report.total);
  });
}

bool CsvExport::Fail(const std::string& reason, const fs::path& file) {
  return Show(tool::FixedText("CSVファイルを保存できませんでした。\n" + reason) + "\n" +
              tool::NarrowPath(file));
}

bool CsvExport::Fail(const std::string& reason, const platform::FileFailure& failure) {
  return Show(tool::FixedText("CSVファイルを保存できませんでした。\n" + reason) +
              tool::FailureLines(failure));
}

bool CsvExport::Show(std::string text) {
  session_.ui().ShowMessage({std::move(text), tool::FixedText(session_.profile().fixedTitle),
                             tool::MessageButtons::kOk, tool::MessageIcon::kError});
  return false;
}

}  // namespace tallyview
