#include "daysheet/report_readers.h"

#include <cstdio>
#include <optional>
#include <string>

#include "daysheet/report_files.h"
#include "daysheet/report_numbers.h"
#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "platform/decimal.h"
#include "tool_common/fixed_text.h"

namespace daysheet {
namespace {

namespace fs = std::filesystem;

constexpr int kDepartmentLines = 20;
// Columns of DeptX1.csv.
constexpr int32_t kNameColumn = 2;
constexpr int32_t kQuantityColumn = 3;
constexpr int32_t kAmountColumn = 4;
constexpr int32_t kKindColumn = 6;
// Columns of TransX1.csv.
constexpr int32_t kCountColumn = 3;
constexpr int32_t kTransAmountColumn = 4;

// The clock record: six fields of two characters.
constexpr std::size_t kClockFieldChars = 2;
constexpr std::size_t kClockFields = 6;
// The option record: byte 16 holds the decimals of amounts.
constexpr std::size_t kDecimalsAt = 32;

void SetIfPresent(ReportCell* cell, const std::optional<std::string>& text) {
  if (cell && text)
    cell->SetText(*text);
}

int64_t UnitsOf(const std::optional<std::string>& text) {
  return text ? SmallestUnits(*text) : 0;
}

std::string WeekdayMark(int64_t weekday) {
  static const char* const kMarks[] = {"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"};
  return weekday >= 0 && weekday <= 6 ? kMarks[weekday] : "";
}

// One pass over DeptX1.csv: the departments of the lines not marked
// skipMark from nextRow down, then their total; false when the file cannot
// be opened.
bool DepartmentPass(DailyReport& report, const fs::path& file, const std::string& skipMark,
                    std::string_view totalLabel, int32_t& nextRow) {
  auto reader = TextLineReader::Open(file);
  if (!reader)
    return false;
  int64_t quantity = 0;
  int64_t amount = 0;
  for (int read = 0; read < kDepartmentLines; ++read) {
    const std::optional<std::string> line = reader->Next();
    if (!line)
      break;
    if (GetCsvColumn(*line, kKindColumn) == skipMark)
      continue;
    const auto quantityText = GetCsvColumn(*line, kQuantityColumn);
    const auto amountText = GetCsvColumn(*line, kAmountColumn);
    if (ReportCell* cells = report.DepartmentCells(nextRow)) {
      SetIfPresent(&cells[0], GetCsvColumn(*line, kNameColumn));
      SetIfPresent(&cells[1], quantityText);
      SetIfPresent(&cells[2], amountText);
    }
    quantity = SaturatingAdd(quantity, UnitsOf(quantityText));
    amount = SaturatingAdd(amount, UnitsOf(amountText));
    ++nextRow;
  }
  if (ReportCell* cells = report.DepartmentCells(nextRow)) {
    cells[0].SetText(tool::FixedText(totalLabel));
    cells[1].SetText(ReportQuantityText(report.formats, quantity));
    cells[2].SetText(ReportAmountText(report.formats, amount));
  }
  ++nextRow;
  return true;
}

}  // namespace

DailyReport ReadDailyReport(const fs::path& folder) {
  DailyReport report = DailyReport::Initial();
  LoadDailyReportData(report, folder);
  LoadTransCells(report, folder);
  LoadDepartmentCells(report, folder);
  return report;
}

bool SetReportDateTime(DailyReport& report, std::string_view clockLine) {
  if (clockLine.size() < kClockFields * kClockFieldChars)
    return false;
  int64_t field[kClockFields];
  for (std::size_t i = 0; i < kClockFields; ++i)
    field[i] = platform::LeadingDecimal(clockLine.substr(i * kClockFieldChars, kClockFieldChars));
  const auto [year, month, day, weekday, hour, minute] = field;
  char date[64];
  std::snprintf(date, sizeof date, "20%02lld年%lld月%lld日%s", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                WeekdayMark(weekday).c_str());
  char time[64];
  std::snprintf(time, sizeof time, "時刻：%lld時%lld分", static_cast<long long>(hour),
                static_cast<long long>(minute));
  report.dateText = platform::CutCp932(tool::FixedText(date), kDateTimeTextBytes);
  report.timeText = platform::CutCp932(tool::FixedText(time), kDateTimeTextBytes);
  return true;
}

void SetReportFormats(DailyReport& report, std::string_view optionLine) {
  const std::string line(optionLine);
  report.formats.integerQuantity = GetBinData(line.c_str(), 0, "0") != 0;
  // A line without byte 16 has amounts without decimals.
  report.formats.amountDecimals =
      line.size() < kDecimalsAt + 2
          ? 0
          : static_cast<int32_t>(platform::LeadingDecimal(line.substr(kDecimalsAt, 2)));
}

int32_t LoadDailyReportData(DailyReport& report, const fs::path& folder) {
  const auto clock = FirstLine(folder / "mtimtbl.dat");
  if (!clock || !SetReportDateTime(report, *clock))
    return -1;
  const auto option = FirstLine(folder / "mopttbl.dat");
  if (!option)
    return -1;
  SetReportFormats(report, *option);
  return 0;
}

void LoadTransCells(DailyReport& report, const fs::path& folder) {
  auto reader = TextLineReader::Open(folder / "TransX1.csv");
  if (!reader)
    return;
  int64_t grossSales = 0;
  int64_t transactions = 0;
  int32_t number = 0;
  for (auto line = reader->Next(); line; line = reader->Next()) {
    ++number;
    const TransLine* entry = FindTransLine(number);
    if (!entry)
      continue;
    const auto count = GetCsvColumn(*line, kCountColumn);
    const auto amount = GetCsvColumn(*line, kTransAmountColumn);
    if (entry->countRow)
      SetIfPresent(report.SalesCell(*entry->countRow, 1), count);
    if (entry->amountRow)
      SetIfPresent(report.SalesCell(*entry->amountRow, 2), amount);
    if (number == kTransactionCountLine && count)
      transactions = platform::LeadingDecimal(*count);
    if (number == kGrossSalesLine)
      grossSales = UnitsOf(amount);
  }
  const int64_t average =
      grossSales != 0 && transactions != 0
          ? RoundedQuotient(grossSales, transactions < 0 ? -transactions : transactions)
          : 0;
  if (ReportCell* cell = report.SalesCell(kAverageRow, 2))
    cell->SetText(ReportAmountText(report.formats, average));
}

void LoadDepartmentCells(DailyReport& report, const fs::path& folder) {
  const fs::path file = folder / "DeptX1.csv";
  int32_t nextRow = kFirstDepartmentRow;
  if (!DepartmentPass(report, file, tool::FixedText(" －部門"), "＋部門計", nextRow))
    return;
  if (ReportCell* cells = report.DepartmentCells(nextRow)) {
    for (int i = 0; i < 3; ++i)
      cells[i].SetText("");
  }
  ++nextRow;
  DepartmentPass(report, file, tool::FixedText(" ＋部門"), "－部門計", nextRow);
}

}  // namespace daysheet
