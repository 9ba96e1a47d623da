#include "tallyview/core/report_rows.h"

#include "platform/files.h"
#include "tallyview/core/csv_fields.h"
#include "tallyview/core/text_lines.h"
#include "tool_common/leading_number.h"

namespace tallyview {

namespace {

std::string Field(int n, std::string_view line) {
  return GetQuotedCsvField(n, line);
}

std::string Unquoted(int n, std::string_view line) {
  return UnquoteCsvField(GetQuotedCsvField(n, line));
}

std::string AsNumber(int n, std::string_view line) {
  return ShortestDecimal(tool::LeadingNumber(GetQuotedCsvField(n, line)));
}

GridRow PluRow(double code, std::string_view line) {
  return {ShortestDecimal(code), Unquoted(2, line), Field(3, line), Field(4, line),
          Unquoted(5, line)};
}

template <typename Keep>
std::vector<GridRow> ReadRows(const std::filesystem::path& file, Keep keep) {
  std::vector<GridRow> rows;
  const std::optional<std::string> content = platform::ReadWholeFile(file);
  if (!content)
    return rows;
  for (const std::string_view line : SplitLines(*content))
    keep(line, rows);
  return rows;
}

}  // namespace

std::string ShortestDecimal(double value) {
  return tool::ShortestNumberText(value == 0 ? 0 : value);  // no "-0"
}

double PluCode(std::string_view line) {
  return tool::RoundHalfEven(tool::LeadingNumber(GetQuotedCsvField(1, line)));
}

GridRow ReportRowCells(ReportKind kind, std::string_view line) {
  switch (kind) {
    case ReportKind::kTrans:
      return {Unquoted(1, line), Unquoted(2, line), Field(3, line), Field(4, line)};
    case ReportKind::kDept:
      return {AsNumber(1, line), Unquoted(2, line), Field(3, line),
              Field(4, line),    Field(5, line),    Unquoted(6, line)};
    case ReportKind::kPlu:
      return PluRow(PluCode(line), line);
    case ReportKind::kClerk:
      return {AsNumber(1, line), Unquoted(2, line), Field(3, line), Field(4, line), Field(5, line)};
    case ReportKind::kHourly:
      return {Field(1, line), Field(2, line), Field(3, line), Field(4, line)};
  }
  return {};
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

std::vector<GridRow> LoadReportRows(const std::filesystem::path& file, ReportKind kind) {
  return ReadRows(file, [kind](std::string_view line, std::vector<GridRow>& rows) {
    rows.push_back(ReportRowCells(kind, line));
  });
}

std::vector<GridRow> LoadPluRows(const std::filesystem::path& file, const PluFilter& filter) {
  return ReadRows(file, [&filter](std::string_view line, std::vector<GridRow>& rows) {
    const double code = PluCode(line);
    if (code > filter.max || code < filter.min)
      return;
    if (!filter.dept.empty() && Unquoted(5, line) != filter.dept)
      return;
    rows.push_back(PluRow(code, line));
  });
}

}  // namespace tallyview
