#pragma once
// The CSV export: report files of the current reading copied into the export
// folder under Japanese names that tell the reading's date and time, the
// report and the total, each behind a header line of the viewer's column
// captions. An export file goes into place whole or not at all; a failure is
// told to the user.

#include <filesystem>
#include <string>

#include "platform/file_failure.h"
#include "tallyview/core/report_files.h"
#include "tallyview/core/tallyview_session.h"

namespace tallyview {

class CsvExport {
 public:
  // The session outlives the export.
  explicit CsvExport(TallyviewSession& session) : session_(session) {}

  // ExportReportCsv: true when the export file was written; otherwise the
  // user has been told why and no part of a file was left.
  bool ExportReportCsv(ReportKind kind, int total);
  // ExportAllReportCsv: the ten report files in turn; false at the first that
  // fails (the files exported before it stay).
  bool ExportAllReportCsv();

  // ExportFileName: "20YYMMDDhhmm" + the kind word + the total word (UTF-8, as
  // the name goes on disk), such as "200512140905部門期間計１"; "" when the
  // reading's clock record cannot be read.
  std::string ExportFileName(ReportKind kind, int total) const;
  // The header line: the captions of the report's grid columns, "," between.
  std::string HeaderLine(ReportKind kind) const;

 private:
  // The reason shown to the user, first line the failure, then the details:
  // the file, or the file that could not be written and why. False.
  bool Fail(const std::string& reason, const std::filesystem::path& file);
  bool Fail(const std::string& reason, const platform::FileFailure& failure);
  bool Show(std::string text);

  TallyviewSession& session_;
};

}  // namespace tallyview
