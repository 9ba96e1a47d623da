/*
 * Builds the viewer's column layout from the screen definitions and keeps a grid whose rows are
 * only indices into report lines. Layout reads a column count and widths, rounds and clamps them,
 * and takes the captions from the catalogue. SetReport replaces the rows. SetColumns drops every
 * row's made cells, so CellsOf remakes them at the new column count on the next ask. Sort reads
 * only the sorted column through CellText, puts numbers before texts, and moves whole Row objects,
 * so made cells travel with their lines.
 */
#include "tallyview/core/sales_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

#include "platform/ascii_text.h"
#include "tool_common/leading_number.h"

namespace tallyview {

namespace {

// The screen definitions give at most this many columns to a grid.
constexpr double kMostColumns = 255;

// Takes the number at the start of the [ViewSales] value of key, so a value such as "120 twips"
// would give 120.
double DefinedNumber(const tool::TextCatalogue& catalogue, const std::string& key) {
  return tool::LeadingNumber(catalogue.ini().Get("ViewSales", key, "disppgm"));
}

// Removes blanks from both ends as platform::IsBlank judges them; a text of blanks only comes back
// empty.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && platform::IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && platform::IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

}  // namespace

// Examples: " -12.5 " gives -12.5, "+3" gives 3, and "++3" fails because from_chars takes no sign
// after the one removed. "12abc" fails because ptr stops before the end, and an empty text fails
// because from_chars reports an error.
std::optional<double> CellNumber(std::string_view text) {
  text = Trimmed(text);
  // One plus sign is allowed; from_chars reads none.
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "nan" and "inf": names such as "NAN" stay texts, and
  // the sort's order stays one.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::vector<GridColumn> SalesGrid::Layout(const tool::TextCatalogue& catalogue, ReportKind kind) {
  const std::string name(ReportKindName(kind));
  // Rounds half to even and then clamps into 0..255: 2.5 gives 2, 3.5 gives 4, a negative count
  // gives no columns and 300 gives 255.
  const int count = static_cast<int>(std::clamp(
      tool::RoundHalfEven(DefinedNumber(catalogue, name + "GridColNum")), 0.0, kMostColumns));
  std::vector<GridColumn> columns(count);
  // The keys are numbered from 1, so column i-1 takes GridColText<i> and GridColWidth<i>. Each
  // width is rounded and clamped to 0..1e6 before the int32 cast, which keeps the cast in range.
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    columns[i - 1].caption = catalogue.GetMesText("ViewSales", name + "GridColText" + n);
    columns[i - 1].widthTwips = static_cast<int32_t>(std::clamp(
        tool::RoundHalfEven(DefinedNumber(catalogue, name + "GridColWidth" + n)), 0.0, 1.0e6));
  }
  // An index at or past count is skipped, so a short layout never marks a column it does not have.
  for (const int left : GridLeftColumns(kind)) {
    if (left < count)
      columns[left].leftAligned = true;
  }
  return columns;
}

SalesGrid::SalesGrid() = default;
SalesGrid::~SalesGrid() = default;
SalesGrid::SalesGrid(SalesGrid&&) noexcept = default;
SalesGrid& SalesGrid::operator=(SalesGrid&&) noexcept = default;

// The made cells were sized to the old column count, so each row drops them and CellsOf makes them
// again at the first ask.
void SalesGrid::SetColumns(std::vector<GridColumn> columns) {
  columns_ = std::move(columns);
  for (Row& row : rows_)
    row.cells.reset();  // made again with the new columns
}

// Clearing before resizing drops every earlier Row with its made cells; afterwards row n points at
// line n, in the report's order.
void SalesGrid::SetReport(ReportLines report) {
  report_ = std::move(report);
  rows_.clear();
  rows_.resize(report_.lines.size());
  for (std::size_t n = 0; n < rows_.size(); ++n)
    rows_[n].line = n;
}

// Const, but it fills the mutable cells. The line's cells are padded with empty texts or cut to
// the column count, so a line of 2 cells in a 4-column grid shows 2 empty ones.
const GridRow& SalesGrid::CellsOf(const Row& row) const {
  if (!row.cells) {
    GridRow cells = ReportRowCells(report_.kind, report_.Line(row.line));
    cells.resize(columns_.size());
    row.cells = std::make_unique<GridRow>(std::move(cells));
  }
  return *row.cells;
}

// Uses the made row when there is one. Otherwise it asks ReportRowCell for this column alone and
// leaves the row unmade. The caller keeps column inside the grid.
std::string SalesGrid::CellText(const Row& row, int column) const {
  if (row.cells)
    return (*row.cells)[static_cast<std::size_t>(column)];
  return ReportRowCell(report_.kind, report_.Line(row.line), column);
}

const std::string& SalesGrid::Cell(int row, int column) const {
  // A function-static empty string lets an out-of-range request return a reference that outlives
  // the call.
  static const std::string kNone;
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
    return kNone;
  return CellsOf(rows_[static_cast<std::size_t>(row)])[static_cast<std::size_t>(column)];
}

// Example: cells "b", "2", "a", "10" sorted ascending give 2, 10, "a", "b", so the returned order
// is {1,3,2,0}.
std::vector<std::size_t> SalesGrid::Sort(int column, bool ascending) {
  if (column < 0 || column >= columnCount())
    return {};
  // Each cell read once, and as a number once, not at every comparison; the
  // rows' other cells are not made.
  std::vector<std::string> texts(rows_.size());
  std::vector<std::optional<double>> numbers(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    texts[r] = CellText(rows_[r], column);
    numbers[r] = CellNumber(texts[r]);
  }
  std::vector<std::size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  const auto less = [&](std::size_t a, std::size_t b) {
    if (numbers[a] && numbers[b])
      return *numbers[a] < *numbers[b];
    // A number and a text: the number first, so that the order stays one.
    if (numbers[a] || numbers[b])
      return numbers[a].has_value();
    return texts[a] < texts[b];
  };
  // Descending swaps the arguments rather than negating the result. Equal rows then still compare
  // false both ways, and stable_sort keeps their earlier order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return ascending ? less(a, b) : less(b, a);
  });
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  // order[k] is the former place of the row that now stands at k. Moving the Row carries its line
  // index and any made cells with it.
  for (const std::size_t r : order)
    sorted.push_back(std::move(rows_[r]));
  rows_ = std::move(sorted);
  return order;
}

}  // namespace tallyview
