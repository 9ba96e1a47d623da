#include "daysheet/report_readers.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "daysheet/report_files.h"
#include "daysheet/report_numbers.h"
#include "platform/cp932.h"
#include "platform/decimal.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"

namespace daysheet {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTransFile = "TransX1.csv";
constexpr const char* kDepartmentFile = "DeptX1.csv";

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

void SetIfPresent(ReportCell* cell, const std::optional<std::string>& text) {
  if (cell && text)
    cell->SetText(*text);
}

int64_t UnitsOf(const std::optional<std::string>& text) {
  return text ? SmallestUnits(*text) : 0;
}

// A figure the page reads: there, and a number.
bool IsFigure(const std::optional<std::string>& text) {
  return text && IsPlainNumber(*text);
}

// A figure that the report computes, without the option record's formats:
// written with the decimals of the texts it comes from; empty where those
// do not tell, for a figure a hundred times off is worse than none.
std::string WrittenFigure(int64_t value, std::optional<int> decimals) {
  return decimals ? tool::FixedPointText(value, *decimals) : std::string();
}

std::string WeekdayMark(int64_t weekday) {
  static const char* const kMarks[] = {"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"};
  return weekday >= 0 && weekday <= 6 ? kMarks[weekday] : "";
}

// A department line's texts as the page shows them.
struct DepartmentRow {
  std::optional<std::string> name;
  std::optional<std::string> quantity;
  std::optional<std::string> amount;
};

struct DepartmentKind {
  std::vector<DepartmentRow> rows;  // those that fit on the page, in file order
  int64_t quantity = 0;             // totals of every department of the kind
  int64_t amount = 0;
};

// The decimals the department file writes its quantities and amounts with.
struct DepartmentDecimals {
  SharedDecimals quantity;
  SharedDecimals amount;
};

// Rows 2 to 24 hold the departments, the two totals and the empty row
// between the kinds.
constexpr int32_t kDepartmentRowsForLines = kLastDepartmentRow - kFirstDepartmentRow + 1 - 3;

// Writes a kind's rows and its total from nextRow down.
void WriteKind(DailyReport& report, const DepartmentKind& kind, std::string_view totalLabel,
               const DepartmentDecimals& written, int32_t& nextRow) {
  for (const DepartmentRow& row : kind.rows) {
    ReportCell* cells = report.DepartmentCells(nextRow++);
    SetIfPresent(&cells[0], row.name);
    SetIfPresent(&cells[1], row.quantity);
    SetIfPresent(&cells[2], row.amount);
  }
  ReportCell* total = report.DepartmentCells(nextRow++);
  total[0].SetText(tool::FixedText(totalLabel));
  if (report.formats) {
    total[1].SetText(report.formats->FormatQuantity(kind.quantity));
    total[2].SetText(report.formats->FormatAmount(kind.amount));
  } else {
    total[1].SetText(WrittenFigure(kind.quantity, written.quantity.decimals()));
    total[2].SetText(WrittenFigure(kind.amount, written.amount.decimals()));
  }
}

}  // namespace

DailyReport ReadDailyReport(const fs::path& folder) {
  DailyReport report = DailyReport::Initial();
  LoadDailyReportData(report, folder);
  if (!LoadTransCells(report, folder))
    report.unreadableFile = platform::ResolveCase(folder / kTransFile);
  if (!LoadDepartmentCells(report, folder) && report.unreadableFile.empty())
    report.unreadableFile = platform::ResolveCase(folder / kDepartmentFile);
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
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "20%02lld%02lld%02lld_%02lld%02lld",
                static_cast<long long>(year), static_cast<long long>(month),
                static_cast<long long>(day), static_cast<long long>(hour),
                static_cast<long long>(minute));
  report.fileStamp = stamp;
  return true;
}

bool SetReportFormats(DailyReport& report, std::string_view optionLine) {
  const auto numbers = tool::ParseOptionRecord(optionLine);
  if (!numbers)
    return false;
  report.formats = *numbers;
  return true;
}

int32_t LoadDailyReportData(DailyReport& report, const fs::path& folder) {
  // Each record on its own: without the clock the figures still get their formats.
  const auto clock = FirstLine(folder / "mtimtbl.dat");
  const bool clockRead = clock && SetReportDateTime(report, *clock);
  const auto option = FirstLine(folder / "mopttbl.dat");
  const bool optionRead = option && SetReportFormats(report, *option);
  return clockRead && optionRead ? 0 : -1;
}

bool LoadTransCells(DailyReport& report, const fs::path& folder) {
  auto reader = TextLineReader::Open(folder / kTransFile);
  if (!reader)
    return false;
  // Filled on a copy: a file that cannot be read to its end, or is damaged,
  // changes nothing.
  DailyReport filled = report;
  std::optional<std::string> grossText;
  int64_t transactions = 0;
  int32_t number = 0;
  for (auto line = reader->Next(); line; line = reader->Next()) {
    ++number;
    const TransLine* entry = FindTransLine(number);
    if (!entry)
      continue;
    const auto count = GetCsvColumn(*line, kCountColumn);
    const auto amount = GetCsvColumn(*line, kTransAmountColumn);
    // A line that lacks a figure the page shows is damage, not a zero.
    if ((entry->countRow && !IsFigure(count)) || (entry->amountRow && !IsFigure(amount)))
      return false;
    if (entry->countRow)
      SetIfPresent(filled.SalesCell(*entry->countRow, 1), count);
    if (entry->amountRow)
      SetIfPresent(filled.SalesCell(*entry->amountRow, 2), amount);
    if (number == kTransactionCountLine && count)
      transactions = platform::LeadingDecimal(*count);
    if (number == kGrossSalesLine)
      grossText = amount;
  }
  // So is a file that ends before the last line the page reads (an empty one,
  // one cut short).
  if (reader->failed() || number < kLastTransLine)
    return false;
  const int64_t grossSales = UnitsOf(grossText);
  const int64_t average =
      grossSales != 0 && transactions != 0
          ? tool::RoundedQuotient(grossSales, transactions < 0 ? -transactions : transactions)
          : 0;
  // The average is in the gross sales' unit.
  if (ReportCell* cell = filled.SalesCell(kAverageRow, 2))
    cell->SetText(filled.formats ? filled.formats->FormatAmount(average)
                                 : WrittenFigure(average, grossText ? WrittenDecimals(*grossText)
                                                                    : std::nullopt));
  report = std::move(filled);
  return true;
}

bool LoadDepartmentCells(DailyReport& report, const fs::path& folder) {
  auto reader = TextLineReader::Open(folder / kDepartmentFile);
  if (!reader)
    return false;
  const std::string plusMark = tool::FixedText(" ＋部門");
  const std::string minusMark = tool::FixedText(" －部門");
  DepartmentKind plus;
  DepartmentKind minus;
  DepartmentDecimals written;
  // Lines take rows in file order while the page has room for them; every
  // line counts in its kind's total.
  int32_t freeRows = kDepartmentRowsForLines;
  bool listing = true;
  int32_t lines = 0;
  for (auto line = reader->Next(); line; line = reader->Next()) {
    // A line marked " ＋部門" is a plus department, one marked " －部門" a
    // minus one, and a line without either mark counts as both.
    const std::optional<std::string> mark = GetCsvColumn(*line, kKindColumn);
    const bool isPlus = mark != minusMark;
    const bool isMinus = mark != plusMark;
    const DepartmentRow row{GetCsvColumn(*line, kNameColumn), GetCsvColumn(*line, kQuantityColumn),
                            GetCsvColumn(*line, kAmountColumn)};
    // Every line counts in a total: one that lacks a column the page reads,
    // or whose figures are no numbers, is damage.
    if (!row.name || !mark || !IsFigure(row.quantity) || !IsFigure(row.amount))
      return false;
    ++lines;
    const int64_t quantity = UnitsOf(row.quantity);
    const int64_t amount = UnitsOf(row.amount);
    if (row.quantity)
      written.quantity.Add(*row.quantity);
    if (row.amount)
      written.amount.Add(*row.amount);
    const int32_t needed = (isPlus ? 1 : 0) + (isMinus ? 1 : 0);
    listing = listing && needed <= freeRows;
    if (listing)
      freeRows -= needed;
    for (auto [counts, kind] : {std::pair{isPlus, &plus}, {isMinus, &minus}}) {
      if (!counts)
        continue;
      kind->quantity = SaturatingAdd(kind->quantity, quantity);
      kind->amount = SaturatingAdd(kind->amount, amount);
      if (listing)
        kind->rows.push_back(row);
    }
  }
  // A file that cannot be read to its end is one that is missing; one
  // without a line is damaged (the register always has departments).
  if (reader->failed() || lines == 0)
    return false;

  // The initial rows are placeholders: rows that no department takes stay empty.
  for (int32_t row = kFirstDepartmentRow; row <= kLastDepartmentRow; ++row) {
    ReportCell* cells = report.DepartmentCells(row);
    for (int i = 0; i < 3; ++i)
      cells[i].SetText("");
  }
  int32_t nextRow = kFirstDepartmentRow;
  WriteKind(report, plus, "＋部門計", written, nextRow);
  ++nextRow;  // the empty row between the kinds
  WriteKind(report, minus, "－部門計", written, nextRow);
  return true;
}

}  // namespace daysheet
