#pragma once
// Report files and grids for the tests and fuzz targets of the viewer's data:
// a report file read into its lines or its rows, a grid's rows read out
// whole, and a grid that holds any cells a test sets.

#include <filesystem>
#include <vector>

#include "tallyview/core/report_rows.h"
#include "tallyview/core/sales_grid.h"

namespace tallyview::testing {

// The report file's lines (ReportLinesOf), or the lines of the PLUs that pass
// the filter (PluLinesOf), of the file read afresh; no line when it cannot
// be read.
ReportLines ReadReportLines(const std::filesystem::path& file, ReportKind kind);
ReportLines ReadPluLines(const std::filesystem::path& file, const PluFilter& filter);

// The same with every row's cells made at once (ReportRowCells).
std::vector<GridRow> LoadReportRows(const std::filesystem::path& file, ReportKind kind);
std::vector<GridRow> LoadPluRows(const std::filesystem::path& file, const PluFilter& filter);

// Every row's cells as the grid shows them (as many as it has columns), in
// the grid's order.
std::vector<GridRow> GridRows(const SalesGrid& grid);

// A grid of the columns whose rows hold the cells given, made as the viewer
// makes one: of report lines, a transaction report's, whose four fields come
// back as the cells (the first two written quoted, the others as they
// stand). A row holds at most four cells, the third and fourth without
// blanks at their ends, commas or quotes; missing cells are empty. Throws
// std::invalid_argument for a row that the lines cannot carry.
SalesGrid GridOfCells(std::vector<GridColumn> columns, const std::vector<GridRow>& rows);

}  // namespace tallyview::testing
