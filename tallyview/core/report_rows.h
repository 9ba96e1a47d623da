#pragma once
// The rows the viewer shows of a report file: each line of the file is one
// row whose cells are chosen and cleaned by the report's kind. Texts are code
// page 932, as the files hold them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tallyview/core/report_files.h"

namespace tallyview {

using GridRow = std::vector<std::string>;

// The most bytes of a cell's text: a longer one is cut, at a character's
// boundary, so that no report file can stall the window that shows it.
inline constexpr std::size_t kMostCellBytes = 4096;

// The cells of one report line for the viewer's grid: Trans 4, Dept 6, Plu 5,
// Clerk 5, Hourly 4 cells, each at most kMostCellBytes long.
GridRow ReportRowCells(ReportKind kind, std::string_view line);
// One of them; "" for a column the kind does not have.
std::string ReportRowCell(ReportKind kind, std::string_view line, int column);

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

// Where a line lies in a text.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t size = 0;
};

// A report file's text as it was read, shared by the rows made of it; empty
// when the file cannot be read.
using ReportText = std::shared_ptr<const std::string>;
ReportText ReadReportText(const std::filesystem::path& file);

// A report file as the viewer keeps it: the file's text and, in file order,
// the lines that give its rows; a row's cells are cut from its line when
// they are first asked for.
struct ReportLines {
  ReportKind kind = ReportKind::kTrans;
  ReportText text = std::make_shared<const std::string>();
  std::vector<LineSpan> lines;

  std::string_view Line(std::size_t n) const {
    return std::string_view(*text).substr(lines[n].begin, lines[n].size);
  }
};

// LoadReportRows: every line of the text.
ReportLines ReportLinesOf(ReportText text, ReportKind kind);
// LoadPluRows: the lines of the PLUs that pass the filter.
ReportLines PluLinesOf(ReportText text, const PluFilter& filter);

// A number written back as the shortest decimal text that reads as it ("12",
// "-0.5").
std::string ShortestDecimal(double value);

}  // namespace tallyview
