#pragma once
// What the daily report page shows: two tables of text cells (the sales items
// on the left, the departments on the right), the reading's date and time
// texts and the number formats. Every report starts from the initial
// tables that Initial() gives; the readers overwrite what the reading's files
// supply. Texts are code page 932.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tool_common/sales_numbers.h"

namespace daysheet {

// 0 left, 1 centred, 2 right; the page draws any other value as left.
enum CellAlignment : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

// A cell holds at most 19 bytes, cut without splitting a double-byte character.
inline constexpr std::size_t kCellTextBytes = 19;
// The date and time texts likewise.
inline constexpr std::size_t kDateTimeTextBytes = 19;

struct ReportCell {
  int32_t column = 0;  // 0 to 6
  int32_t row = 0;     // from the top of the table area
  std::string text;
  int32_t alignment = kAlignLeft;

  void SetText(std::string_view newText);
};

inline constexpr std::size_t kSalesCellCount = 53;
inline constexpr std::size_t kDepartmentCellCount = 72;
// The department table: rows 1 to 24, three cells a row (name, quantity,
// amount in columns 4, 5 and 6); row 1 holds the headings.
inline constexpr int32_t kFirstDepartmentRow = 2;
inline constexpr int32_t kLastDepartmentRow = 24;

struct DailyReport {
  std::array<ReportCell, kSalesCellCount> salesCells;
  std::array<ReportCell, kDepartmentCellCount> departmentCells;
  std::string dateText;
  std::string timeText;
  // The reading's date and time for a file name ("20250615_1430"); empty
  // without a clock record.
  std::string fileStamp;
  // The first report file (TransX1.csv, DeptX1.csv) that is missing, could
  // not be read to its end or is damaged (it lacks a line or column the page
  // reads, or a figure there is no number); empty when both were read. A
  // report with one is not printed: a stored reading holds both whole, and
  // its placeholders or the lines it lacks would pass for a day without
  // sales.
  std::filesystem::path unreadableFile;
  // The option record's number formats; nullopt when it could not be read:
  // a figure the report computes then takes the decimals of the texts it
  // comes from, or is left out where they do not tell.
  std::optional<tool::SalesNumbers> formats;

  // The tables with their initial texts, empty date and time, no formats.
  static DailyReport Initial();

  // The cell of the sales table at (row, column); null when there is none.
  ReportCell* SalesCell(int32_t row, int32_t column);
  const ReportCell* SalesCell(int32_t row, int32_t column) const;
  // The name, quantity and amount cells of a department row; null outside
  // rows 1 to 24.
  ReportCell* DepartmentCells(int32_t row);
  const ReportCell* DepartmentCells(int32_t row) const;
};

// A line of TransX1.csv and the cells it fills: the line's third column
// into the count cell, its fourth into the amount cell.
struct TransLine {
  int32_t line = 0;                  // from 1
  std::optional<int32_t> countRow;   // column 1 of the sales table
  std::optional<int32_t> amountRow;  // column 2
};

inline constexpr int32_t kGrossSalesLine = 26;
// The last line that fills a cell: a transaction file ends no earlier.
inline constexpr int32_t kLastTransLine = 36;
inline constexpr int32_t kTransactionCountLine = 35;
// The row of the average per transaction (column 2).
inline constexpr int32_t kAverageRow = 8;

// The line's entry; null for a line that fills no cell.
const TransLine* FindTransLine(int32_t line);

}  // namespace daysheet
