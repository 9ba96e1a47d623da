/*
 * Maps each report kind and total to the texts that name it, and joins a kind's name with a
 * total's suffix into the file name in the reading folder, so ReportFileName(kDept, 2) gives
 * "DeptX2.csv".
 */
#include "tallyview/core/report_files.h"

namespace tallyview {

std::string_view ReportKindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::kTrans:
      return "Trans";
    case ReportKind::kDept:
      return "Dept";
    case ReportKind::kPlu:
      return "Plu";
    case ReportKind::kClerk:
      return "Clerk";
    case ReportKind::kHourly:
      return "Hourly";
  }
  return {};
}

std::string_view TotalSuffix(int total) {
  switch (total) {
    case 1:
      return "X1";
    case 2:
      return "X2";
    case 3:
      return "X3";
    default:
      return {};
  }
}

std::string_view TotalWord(int total) {
  switch (total) {
    case 1:
      return "日計";
    case 2:
      return "期間計１";
    case 3:
      return "期間計２";
    default:
      return {};
  }
}

// A total outside 1 to 3 adds no suffix, so (kHourly, 4) gives "Hourly.csv".
std::string ReportFileName(ReportKind kind, int total) {
  return std::string(ReportKindName(kind)) + std::string(TotalSuffix(total)) + ".csv";
}

}  // namespace tallyview
