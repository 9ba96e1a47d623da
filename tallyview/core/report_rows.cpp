/*
 * Turns report lines into grid cells and chooses which lines a report view keeps. Each kind has a
 * table of CellSource entries, each naming a field and a CellRule. ReportRowCells cuts a line's
 * fields once and applies every entry of the table, while ReportRowCell cuts fields only up to the
 * one it needs. LinesOf keeps the chosen lines as offsets into one shared text, so nothing is
 * copied until a cell is asked for.
 */
#include "tallyview/core/report_rows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/cp932.h"
#include "platform/files.h"
#include "tallyview/core/csv_fields.h"
#include "tallyview/core/text_lines.h"
#include "tool_common/leading_number.h"

namespace tallyview {

namespace {

// How a cell is made from its field.
enum class CellRule {
  kAsIs,         // the field as it stands
  kUnquoted,     // UnquoteCsvField
  kNumber,       // read as a number, written back shortest
  kWholeNumber,  // the same, rounded to a whole number (the PLU code)
};

struct CellSource {
  int field;  // from 1
  CellRule rule;
};

// Entry i makes grid column i; no field number is above six, the number of fields LineFields
// holds.
constexpr CellSource kTransCells[] = {
    {1, CellRule::kUnquoted}, {2, CellRule::kUnquoted}, {3, CellRule::kAsIs}, {4, CellRule::kAsIs}};
constexpr CellSource kDeptCells[] = {{1, CellRule::kNumber}, {2, CellRule::kUnquoted},
                                     {3, CellRule::kAsIs},   {4, CellRule::kAsIs},
                                     {5, CellRule::kAsIs},   {6, CellRule::kUnquoted}};
constexpr CellSource kPluCells[] = {{1, CellRule::kWholeNumber},
                                    {2, CellRule::kUnquoted},
                                    {3, CellRule::kAsIs},
                                    {4, CellRule::kAsIs},
                                    {5, CellRule::kUnquoted}};
constexpr CellSource kClerkCells[] = {{1, CellRule::kNumber},
                                      {2, CellRule::kUnquoted},
                                      {3, CellRule::kAsIs},
                                      {4, CellRule::kAsIs},
                                      {5, CellRule::kAsIs}};
constexpr CellSource kHourlyCells[] = {
    {1, CellRule::kAsIs}, {2, CellRule::kAsIs}, {3, CellRule::kAsIs}, {4, CellRule::kAsIs}};

std::span<const CellSource> CellsOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::kTrans:
      return kTransCells;
    case ReportKind::kDept:
      return kDeptCells;
    case ReportKind::kPlu:
      return kPluCells;
    case ReportKind::kClerk:
      return kClerkCells;
    case ReportKind::kHourly:
      return kHourlyCells;
  }
  return {};
}

// The fields a row reads (at most six), cut in one pass; fields[0] is field 1.
using LineFields = std::array<std::string_view, 6>;

// Only the first count fields are cut, and the rest stay empty views; count must not be more than
// six. PluCode asks for one field, so only the code is cut.
LineFields FieldsOf(std::string_view line, std::size_t count = LineFields().size()) {
  LineFields fields;
  QuotedCsvFields(line, std::span(fields).first(count));
  return fields;
}

// Cuts to at most kMostCellBytes at a code page 932 character boundary, so a two-byte character is
// never split.
std::string Bounded(std::string_view text) {
  return std::string(platform::CutCp932(text, kMostCellBytes));
}

// Halves go to the even number: 12.5 gives 12, and 13.5 gives 14.
double WholeNumber(std::string_view field) {
  return tool::RoundHalfEven(tool::LeadingNumber(field));
}

std::string MakeCell(const LineFields& fields, CellSource source) {
  // A field the line lacks is an empty view, since FieldsOf leaves the unfilled entries empty.
  const std::string_view field = fields[static_cast<std::size_t>(source.field - 1)];
  switch (source.rule) {
    case CellRule::kAsIs:
      return Bounded(field);
    case CellRule::kUnquoted:
      // Unquoting never lengthens a text.
      return field.size() <= kMostCellBytes ? UnquoteCsvField(field)
                                            : Bounded(UnquoteCsvField(field));
    case CellRule::kNumber:
      return ShortestDecimal(tool::LeadingNumber(field));
    case CellRule::kWholeNumber:
      return ShortestDecimal(WholeNumber(field));
  }
  return {};
}

// The lines of the text, each kept where keep says so.
template <typename Keep>
ReportLines LinesOf(ReportText shared, ReportKind kind, Keep keep) {
  ReportLines report;
  report.kind = kind;
  // Without a shared text, the empty string that ReportLines starts with is kept, so Line() always
  // has a text to view.
  if (shared)
    report.text = std::move(shared);
  const std::string_view text(*report.text);
  // One allocation for the lines' places, touched only as far as lines are kept.
  report.lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  ForEachLine(text, [&](std::string_view line) {
    if (keep(line))
      report.lines.push_back({static_cast<std::size_t>(line.data() - text.data()), line.size()});
  });
  return report;
}

}  // namespace

std::string ShortestDecimal(double value) {
  // -0.0 compares equal to 0, so it is replaced by a plain 0 before it is written.
  return tool::ShortestNumberText(value == 0 ? 0 : value);  // no "-0"
}

double PluCode(std::string_view line) {
  return WholeNumber(FieldsOf(line, 1)[0]);
}

GridRow ReportRowCells(ReportKind kind, std::string_view line) {
  const LineFields fields = FieldsOf(line);
  GridRow cells;
  cells.reserve(CellsOf(kind).size());
  // A kind outside the five has an empty table, and so gives an empty row.
  for (const CellSource source : CellsOf(kind))
    cells.push_back(MakeCell(fields, source));
  return cells;
}

std::string ReportRowCell(ReportKind kind, std::string_view line, int column) {
  const std::span<const CellSource> sources = CellsOf(kind);
  // A column outside the kind's table gives an empty cell instead of reading past the table.
  if (column < 0 || static_cast<std::size_t>(column) >= sources.size())
    return {};
  const CellSource source = sources[static_cast<std::size_t>(column)];
  // Fields are cut only up to the one this column reads: Dept column 5 reads field 6, so six
  // fields are cut.
  return MakeCell(FieldsOf(line, static_cast<std::size_t>(source.field)), source);
}

std::vector<int> GridLeftColumns(ReportKind kind) {
  switch (kind) {
    case ReportKind::kTrans:
      return {0, 1};
    case ReportKind::kDept:
    case ReportKind::kPlu:
    case ReportKind::kClerk:
      return {1};
    case ReportKind::kHourly:
      return {};
  }
  return {};
}

ReportText ReadReportText(const std::filesystem::path& file) {
  // A file that cannot be read gives a pointer to an empty text, never a null pointer.
  return std::make_shared<const std::string>(platform::ReadWholeFile(file).value_or(""));
}

ReportLines ReportLinesOf(ReportText text, ReportKind kind) {
  return LinesOf(std::move(text), kind, [](std::string_view) { return true; });
}

ReportLines PluLinesOf(ReportText text, const PluFilter& filter) {
  return LinesOf(std::move(text), ReportKind::kPlu, [&filter](std::string_view line) {
    // Without a department filter only the code is cut; with one, five fields are cut to reach the
    // department name in field 5. The code is rounded before the range check, so 9999.5 becomes
    // 10000 and fails the default max of 9999.
    const LineFields fields = FieldsOf(line, filter.dept.empty() ? 1 : 5);
    const double code = WholeNumber(fields[0]);
    if (code > filter.max || code < filter.min)
      return false;
    return filter.dept.empty() || UnquoteCsvField(fields[4]) == filter.dept;
  });
}

}  // namespace tallyview
