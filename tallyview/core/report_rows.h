#pragma once
// The rows the viewer shows of a report file: each line of the file is one
// row whose cells are chosen and cleaned by the report's kind. Texts are code
// page 932, as the files hold them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tallyview/core/report_files.h"

namespace tallyview {

using GridRow = std::vector<std::string>;

// The cells of one report line for the viewer's grid: Trans 4, Dept 6, Plu 5,
// Clerk 5, Hourly 4 cells.
GridRow ReportRowCells(ReportKind kind, std::string_view line);

// The columns the viewer's grid sets left-aligned.
std::vector<int> GridLeftColumns(ReportKind kind);

// The PLU filter: codes from min to max (both included) and, unless dept is
// empty, only the PLUs whose department name equals it exactly.
struct PluFilter {
  int32_t min = 0;
  int32_t max = 9999;
  std::string dept;
};

// A PLU code as the filter and the grid read it: the leading number rounded
// to a whole number, halves to even.
double PluCode(std::string_view line);

// LoadReportRows: the rows of every line of the file, in file order; none
// when the file cannot be read.
std::vector<GridRow> LoadReportRows(const std::filesystem::path& file, ReportKind kind);
// LoadPluRows: the PLU rows that pass the filter, in file order.
std::vector<GridRow> LoadPluRows(const std::filesystem::path& file, const PluFilter& filter);

// A number written back as the shortest decimal text that reads as it ("12",
// "-0.5").
std::string ShortestDecimal(double value);

}  // namespace tallyview
