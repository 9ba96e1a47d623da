#pragma once
// The ten report files of a reading: five report kinds, each with the totals
// the register keeps for it (X1 the day, X2 and X3 the two periods).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyview {

// ReportKind: 0 Trans, 1 Dept, 2 Plu, 3 Clerk, 4 Hourly.
enum class ReportKind : int16_t { kTrans = 0, kDept = 1, kPlu = 2, kClerk = 3, kHourly = 4 };

struct ReportFile {
  ReportKind kind;
  int16_t total;  // ReportTotal: 1 X1, 2 X2, 3 X3
};

// The ten report files in the order of the batch export.
inline constexpr std::array<ReportFile, 10> kReportFiles = {{
    {ReportKind::kTrans, 1},
    {ReportKind::kTrans, 2},
    {ReportKind::kTrans, 3},
    {ReportKind::kDept, 1},
    {ReportKind::kDept, 2},
    {ReportKind::kDept, 3},
    {ReportKind::kPlu, 1},
    {ReportKind::kPlu, 2},
    {ReportKind::kClerk, 1},
    {ReportKind::kHourly, 1},
}};

// The number of totals the kind has (its report files).
constexpr int TotalsOfKind(ReportKind kind) {
  int totals = 0;
  for (const ReportFile& file : kReportFiles)
    totals += file.kind == kind ? 1 : 0;
  return totals;
}

// ReportKindName: "Trans" ... "Hourly"; "" for another value.
std::string_view ReportKindName(ReportKind kind);
// TotalSuffix: "X1", "X2", "X3"; "" for another value.
std::string_view TotalSuffix(int total);
// The total's word in the user's language (UTF-8): "日計", "期間計１",
// "期間計２"; "" for another value.
std::string_view TotalWord(int total);
// The report file's name in the reading folder, "DeptX2.csv".
std::string ReportFileName(ReportKind kind, int total);

}  // namespace tallyview
