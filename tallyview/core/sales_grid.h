#pragma once
// The viewer's grid without the widget: the header row (a caption and a
// width in twips per column) and the data rows, every cell a text (code page
// 932). The charts and the printed listing read it as it stands, filtered
// and sorted.

#include <cstdint>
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

  void SetColumns(std::vector<GridColumn> columns) { columns_ = std::move(columns); }
  // The rows replace the data rows; each takes as many cells as there are
  // columns (missing cells empty).
  void SetRows(std::vector<GridRow> rows);

  const std::vector<GridColumn>& columns() const { return columns_; }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  const std::vector<GridRow>& rows() const { return rows_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // The cell of data row (from 0) and column; "" outside the grid.
  const std::string& Cell(int row, int column) const;

  // The generic sort of every data row by the column: two cells compare as
  // numbers when both hold one, two texts by their bytes, and a number comes
  // before a text; rows that compare equal keep their order.
  void Sort(int column, bool ascending);

 private:
  std::vector<GridColumn> columns_;
  std::vector<GridRow> rows_;
};

// A cell that holds a finite number as a whole ("12", " -0.5 ", "1e3"; not
// "nan" or "inf"), and its value.
std::optional<double> CellNumber(std::string_view text);

}  // namespace tallyview
