#pragma once
// The readers that fill a daily report from one sales reading's folder: the
// clock and option records, the transaction file and the department file.
// Each overwrites only what its file supplies; a file that is missing or
// cannot be read leaves the texts it would have written as they are (and a
// report file so is named in the report's unreadableFile, as is one that is
// damaged).

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "daysheet/daily_report.h"

namespace daysheet {

// The report of a reading folder: the initial report, filled by the three
// readers in order.
DailyReport ReadDailyReport(const std::filesystem::path& folder);

// mtimtbl.dat and mopttbl.dat, each on its own: 0, or -1 when a file cannot
// be opened or its first line read or used.
int32_t LoadDailyReportData(DailyReport& report, const std::filesystem::path& folder);
// TransX1.csv: the cells of its lines and the average per transaction
// (without formats, in the decimals of the gross sales' text). False, and
// nothing changed, when the file is missing, could not be read to its end
// or is damaged: it ends before line 36, or a line the page reads lacks its
// count or amount column or holds no number there.
bool LoadTransCells(DailyReport& report, const std::filesystem::path& folder);
// DeptX1.csv: from row 2 down the plus departments and their total, an
// empty row, the minus departments and their total. Departments take rows
// in file order while all of them and both totals fit in rows 2 to 24; the
// totals count every department of the file (without formats, in the
// decimals that all its quantities, or amounts, are written with); rows
// left over stay empty. False, and nothing changed, when the file is
// missing, could not be read to its end or is damaged: it has no line, or
// a line lacks its name or kind (columns 2 and 6) or holds no number as its
// quantity or amount (columns 3 and 4).
bool LoadDepartmentCells(DailyReport& report, const std::filesystem::path& folder);

// The clock record's date and time texts; false for a line shorter than its
// six fields.
bool SetReportDateTime(DailyReport& report, std::string_view clockLine);
// The option record's number formats; false for a line shorter than the
// record, which holds none: the formats stay as they are.
bool SetReportFormats(DailyReport& report, std::string_view optionLine);

}  // namespace daysheet
