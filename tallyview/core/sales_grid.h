#pragma once
// The viewer's grid without the widget: the header row (a caption and a
// width in twips per column) and the data rows, every cell a text (code page
// 932). The charts and the printed listing read it as it stands, filtered
// and sorted. Rows of a report file are kept as its lines, and a row's cells
// are made when they are first asked for, so that a grid costs little more
// than its file, whatever of it is shown.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tallyview/core/report_files.h"
#include "tallyview/core/report_rows.h"
#include "tool_common/text_catalogue.h"

namespace tallyview {

struct GridColumn {
  std::string caption;
  int32_t widthTwips = 0;
  bool leftAligned = false;  // the data cells; else numbers right, as the grid's general rule
};

class SalesGrid {
 public:
  // LoadGridLayout: the columns of the kind from [ViewSales] <Kind>GridColNum
  // and <Kind>GridColWidth<i> of the screen definitions and the captions
  // <Kind>GridColText<i> of the catalogue ("NULL" where it has none); the
  // kind's left-aligned columns.
  static std::vector<GridColumn> Layout(const tool::TextCatalogue& catalogue, ReportKind kind);

  SalesGrid();
  ~SalesGrid();
  SalesGrid(SalesGrid&&) noexcept;
  SalesGrid& operator=(SalesGrid&&) noexcept;

  void SetColumns(std::vector<GridColumn> columns);
  // The rows of the report's lines, in their order; each takes as many
  // cells as there are columns (missing cells empty, cells beyond the
  // columns not shown).
  void SetReport(ReportLines report);

  const std::vector<GridColumn>& columns() const { return columns_; }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // The cell of data row (from 0) and column; "" outside the grid. It stays
  // until the rows or the columns change.
  const std::string& Cell(int row, int column) const;

  // The generic sort of every data row by the column: two cells compare as
  // numbers when both hold one, two texts by their bytes, and a number comes
  // before a text; rows that compare equal keep their order. Returns the
  // rows' former places in their new order (none for a column out of the
  // grid, which sorts nothing).
  std::vector<std::size_t> Sort(int column, bool ascending);

 private:
  struct Row {
    std::size_t line = 0;  // the report's line
    // Made at the first ask.
    mutable std::unique_ptr<GridRow> cells;
  };
  // The row's cells, made from its line when they are not yet.
  const GridRow& CellsOf(const Row& row) const;
  // The text of one cell, without making the row's other cells.
  std::string CellText(const Row& row, int column) const;

  std::vector<GridColumn> columns_;
  ReportLines report_;
  std::vector<Row> rows_;
};

// A cell that holds a finite number as a whole ("12", " -0.5 ", "1e3"; not
// "nan" or "inf"), and its value.
std::optional<double> CellNumber(std::string_view text);

}  // namespace tallyview
