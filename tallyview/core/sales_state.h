#pragma once
// The sales tool's state that its windows share (one per run): the current
// reading and how the tool came to it, the report the viewer shows, and the
// export folder. Texts are code page 932.

#include <cstdint>
#include <string>
#include <vector>

#include "tallyview/core/report_files.h"
#include "tallyview/core/report_rows.h"
#include "tallyview/core/sales_numbers.h"

namespace tallyview {

struct SalesState {
  // ReadingPath: the current reading folder, without its trailing separator.
  std::string readingPath;
  std::string readingDateText;  // "2005年12月14日(水)"
  std::string readingTimeText;  // "9時5分"
  // IntegerQuantity and AmountDecimals of the last archived reading.
  SalesNumbers numbers;
  std::vector<std::string> deptNames;  // DeptNames

  // FromPcMode: the reading was chosen among the stored ones.
  bool fromPcMode = false;
  bool dailyReportMode = false;  // DailyReportMode
  ReportKind reportKind = ReportKind::kTrans;
  int16_t reportTotal = 1;
  std::string reportCsvPath;  // ReportCsvPath

  // The viewer's PLU filter (PluMin, PluMax, DeptFilter), reset at each
  // opening of the viewer; an empty department lets every department pass.
  PluFilter pluFilter;

  // CsvOutDir: the export folder, without its trailing separator.
  std::string csvOutDir;
};

}  // namespace tallyview
