/*
 * Builds a fixed sample of register journal entries, receipts and a daily report per store day,
 * and encodes them as hexadecimal journal records. StoreDays supplies the days. JournalDays walks
 * them, numbering entries consecutively across days and summing each day's Totals through
 * ReceiptEntry before ReportEntry closes the day. Every text line is held in code page 932 and
 * padded to kJournalLineBytes. JournalRecordHex puts a header line before an entry's text lines,
 * and JournalFileHex joins records and can append an end line.
 */
#include "data/model/journal_days.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"

namespace register_model {
namespace {

constexpr int kEditingTable = 0;
// These kind codes become the first two characters of a record's header line.
constexpr std::string_view kReceiptKind = "01";
constexpr std::string_view kReportKind = "05";

// Throws instead of returning a fallback, so a character that code page 932 cannot carry stops the
// build of the sample.
std::string Cp932(std::string_view utf8) {
  const auto text = platform::Utf8ToCp932(utf8);
  if (!text)
    throw std::invalid_argument("not code page 932: " + std::string(utf8));
  return *text;
}

// Keeps only the last two digits, so a year such as 2031 becomes "31".
std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

// left and right (UTF-8) on one line of 24 bytes, blanks between.
std::string Line(std::string_view left, std::string_view right = {}) {
  // Widths are measured in code page 932 bytes, so a double-byte character takes two of the line's
  // bytes.
  const std::string l = Cp932(left);
  const std::string r = Cp932(right);
  if (l.size() + r.size() > static_cast<std::size_t>(kJournalLineBytes))
    throw std::invalid_argument("journal line too long: " + std::string(left));
  return l + std::string(kJournalLineBytes - l.size() - r.size(), ' ') + r;
}

// Inserts a comma before each group of three digits counted from the right: 1234 gives "1,234" and
// 30000 gives "30,000".
std::string Yen(int amount) {
  const std::string digits = std::to_string(amount);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      grouped += ',';
    grouped += digits[i];
  }
  return "￥" + grouped;
}

struct Item {
  std::string_view name;
  int price;
  bool reduced;  // 8 % (food and drink), else 10 %
};

// The register's PLUs (data/initial/Plu.csv) and their tax rates.
constexpr Item kOnigiriSake{"おにぎり 鮭", 150, true};
constexpr Item kOnigiriUme{"おにぎり 梅", 130, true};
constexpr Item kBread{"食パン", 220, true};
constexpr Item kGreenTea{"緑茶 500ml", 150, true};
constexpr Item kWater{"天然水 500ml", 110, true};
constexpr Item kCoffee{"缶コーヒー", 130, true};
constexpr Item kChocolate{"チョコレート", 120, true};
constexpr Item kCrisps{"ポテトチップス", 160, true};
constexpr Item kBeer{"缶ビール 350ml", 230, false};
constexpr Item kTissue{"ティッシュ", 298, false};
constexpr Item kBatteries{"乾電池 単３", 398, false};
constexpr Item kNewspaper{"新聞", 150, false};
constexpr Item kBag{"レジ袋", 5, false};

struct Sale {
  Item item;
  int quantity = 1;
};

struct Receipt {
  int hour;
  int minute;
  std::string_view clerk;
  std::vector<Sale> sales;
  int paid;  // 0: the exact amount
};

struct Day {
  int year;
  int month;
  int day;
  std::vector<Receipt> receipts;
  int closeHour;
  int closeMinute;
};

std::string DateLine(const Day& day, int hour, int minute) {
  using namespace std::chrono;
  static constexpr std::string_view kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  // The weekday comes from the calendar date, and c_encoding gives 0 for Sunday, which matches the
  // order of kWeekdays.
  const weekday weekday{
      sys_days(std::chrono::year(day.year) / std::chrono::month(static_cast<unsigned>(day.month)) /
               std::chrono::day(static_cast<unsigned>(day.day)))};
  return std::to_string(day.year) + "年" + TwoDigits(day.month) + "月" + TwoDigits(day.day) +
         "日(" + std::string(kWeekdays[weekday.c_encoding()]) + ")";
}

std::string TimeText(int hour, int minute) {
  return TwoDigits(hour) + ":" + TwoDigits(minute);
}

struct Totals {
  int customers = 0;
  int items = 0;
  int sales = 0;
};

JournalEntry ReceiptEntry(const Day& day, const Receipt& receipt, int number, Totals& totals) {
  JournalEntry entry{std::string(kReceiptKind),
                     day.year,
                     day.month,
                     day.day,
                     receipt.hour,
                     receipt.minute,
                     number,
                     {}};
  auto& lines = entry.lines;
  lines.push_back(Line("    いらっしゃいませ"));
  lines.push_back(Line("       みどり商店"));
  lines.push_back(Line("    中野区中央1-2-3"));
  lines.push_back(Line("    TEL 03-5555-0123"));
  lines.push_back(
      Line(DateLine(day, receipt.hour, receipt.minute), TimeText(receipt.hour, receipt.minute)));
  char numberText[16];
  // Only the last four digits of the entry number are printed.
  std::snprintf(numberText, sizeof numberText, "No.%04d", number % 10000);
  lines.push_back(Line(numberText, "担当 " + std::string(receipt.clerk)));
  int reduced = 0;
  int standard = 0;
  int count = 0;
  for (const Sale& sale : receipt.sales) {
    const int amount = sale.item.price * sale.quantity;
    const std::string mark = sale.item.reduced ? "※" : "";
    // A single piece fits on one line; several pieces get the name line and then a line with
    // count, unit price and amount.
    if (sale.quantity == 1) {
      lines.push_back(Line(std::string(sale.item.name) + mark, Yen(amount)));
    } else {
      lines.push_back(Line(std::string(sale.item.name) + mark));
      lines.push_back(
          Line("  " + std::to_string(sale.quantity) + "点 @" + std::to_string(sale.item.price),
               Yen(amount)));
    }
    (sale.item.reduced ? reduced : standard) += amount;
    count += sale.quantity;
  }
  // Tax is computed once per rate on the receipt's sum and truncated. Example: two reduced items
  // at 150 and a 5 standard item give 300 and 5, taxes 24 and 0, and a total of 329; paying 1000
  // leaves 671.
  const int reducedTax = reduced * 8 / 100;
  const int standardTax = standard * 10 / 100;
  const int total = reduced + standard + reducedTax + standardTax;
  // A paid value of 0 stands for exact payment, which prints a change of zero.
  const int paid = receipt.paid == 0 ? total : receipt.paid;
  lines.push_back(Line("小計", Yen(reduced + standard)));
  if (reduced > 0) {
    lines.push_back(Line("(8%対象", Yen(reduced) + ")"));
    lines.push_back(Line("(外税8%", Yen(reducedTax) + ")"));
  }
  if (standard > 0) {
    lines.push_back(Line("(10%対象", Yen(standard) + ")"));
    lines.push_back(Line("(外税10%", Yen(standardTax) + ")"));
  }
  lines.push_back(Line("合計", Yen(total)));
  lines.push_back(Line("お預り", Yen(paid)));
  lines.push_back(Line("お釣り", Yen(paid - total)));
  lines.push_back(Line("  点数 " + std::to_string(count) + "点"));
  if (reduced > 0)
    lines.push_back(Line("※は軽減税率対象商品"));
  lines.push_back(Line("毎度ありがとうございます"));
  ++totals.customers;
  totals.items += count;
  // The day's sales add up the tax-inclusive totals.
  totals.sales += total;
  return entry;
}

JournalEntry ReportEntry(const Day& day, const Totals& totals, int number) {
  JournalEntry entry{std::string(kReportKind), day.year, day.month, day.day, day.closeHour,
                     day.closeMinute,          number,   {}};
  auto& lines = entry.lines;
  lines.push_back(Line("      精算レポート"));
  lines.push_back(Line(DateLine(day, day.closeHour, day.closeMinute),
                       TimeText(day.closeHour, day.closeMinute)));
  lines.push_back(Line("       みどり商店"));
  lines.push_back(Line("総売上", Yen(totals.sales)));
  lines.push_back(Line("客数", std::to_string(totals.customers) + "人"));
  lines.push_back(Line("点数", std::to_string(totals.items) + "点"));
  // The cash on hand is the day's sales plus the change fund printed on the next line.
  lines.push_back(Line("現金在高", Yen(totals.sales + 30000)));
  lines.push_back(Line("  (釣銭準備金 ￥30,000)"));
  return entry;
}

std::vector<Day> StoreDays() {
  return {
      {2024,
       3,
       30,
       {{9, 12, "店長", {{kOnigiriSake}, {kGreenTea}, {kBag}}, 1000},
        {11, 47, "担当者２", {{kBread}, {kCoffee, 2}}, 500},
        {11, 47, "店長", {{kNewspaper}}, 0},
        {15, 30, "担当者２", {{kBeer, 6}, {kCrisps}, {kBag}}, 2000},
        {18, 5, "店長", {{kOnigiriUme, 2}, {kWater}}, 1000}},
       20,
       10},
      {2024,
       3,
       31,
       {{10, 2, "担当者３", {{kTissue}, {kBatteries}}, 1000},
        {12, 15, "担当者３", {{kOnigiriSake}, {kOnigiriUme}, {kGreenTea}}, 500},
        {19, 40, "店長", {{kChocolate, 3}, {kBag}}, 0}},
       20,
       5},
      {2024,
       4,
       1,
       {{8, 55, "店長", {{kNewspaper}, {kCoffee}}, 300},
        {13, 20, "担当者２", {{kBread}, {kWater, 2}, {kCrisps}}, 1000},
        {17, 48, "担当者２", {{kBeer, 2}, {kOnigiriSake}}, 1000}},
       20,
       15},
      {2024,
       4,
       2,
       {{9, 30, "店長", {{kGreenTea, 2}, {kChocolate}}, 500},
        {16, 12, "担当者３", {{kBatteries}, {kBag}}, 500}},
       20,
       0},
  };
}

}  // namespace

std::string JournalHeaderLine(const JournalEntry& entry, int lineCount, int dateOrder) {
  // The year is written as two digits counted from 2000.
  const std::string yy = TwoDigits(entry.year - 2000);
  const std::string mm = TwoDigits(entry.month);
  const std::string dd = TwoDigits(entry.day);
  std::string date;
  // Order 0 writes month, day, year; 1 writes day, month, year; any other value writes year,
  // month, day.
  switch (dateOrder) {
    case 0:
      date = mm + dd + yy;
      break;
    case 1:
      date = dd + mm + yy;
      break;
    default:
      date = yy + mm + dd;
      break;
  }
  char text[64];
  // Byte 4 is zero; bytes 7-13, not read by the tools, hold the receipt's
  // number (packed) and zeros; bytes 15-21 are zero.
  std::snprintf(text, sizeof text, "%s%s00%s%s%04d0000000000%02X00000000000000%02X%02X",
                entry.kind.c_str(), date.c_str(), TwoDigits(entry.hour).c_str(),
                TwoDigits(entry.minute).c_str(), entry.number % 10000, dateOrder & 0xFF,
                lineCount & 0xFF, (lineCount >> 8) & 0xFF);
  return text;
}

std::string JournalTextLine(std::string_view cp932) {
  const std::string text(cp932);
  std::vector<char> codes(2 * text.size() + 1, '\0');
  // Converts the code page 932 bytes to hexadecimal codes with the editing table. The buffer is
  // zero-filled, which ends the text that the string is built from.
  XchgStrPCtoECR(text.c_str(), codes.data(), kEditingTable);
  std::string hex(codes.data());
  if (hex.size() > static_cast<std::size_t>(2 * kJournalLineBytes))
    throw std::invalid_argument("a journal line holds 24 bytes: " + text);
  // Short lines are padded with the code for a blank until they fill the line width.
  while (hex.size() < static_cast<std::size_t>(2 * kJournalLineBytes))
    hex += "20";
  return hex;
}

std::string JournalEndLine() {
  // A line of all F digits, every byte 0xFF, marks the end of the journal data.
  return std::string(2 * kJournalLineBytes, 'F');
}

std::string JournalRecordHex(const JournalEntry& entry, int dateOrder) {
  // The count passed to the header includes the header line itself.
  std::string hex = JournalHeaderLine(entry, static_cast<int>(entry.lines.size()) + 1, dateOrder);
  for (const std::string& line : entry.lines)
    hex += JournalTextLine(line);
  return hex;
}

std::string JournalFileHex(std::span<const JournalEntry> entries, bool endMark, int dateOrder) {
  std::string hex;
  for (const JournalEntry& entry : entries)
    hex += JournalRecordHex(entry, dateOrder);
  if (endMark)
    hex += JournalEndLine();
  return hex;
}

std::vector<JournalEntry> JournalDays() {
  std::vector<JournalEntry> entries;
  // Numbers run on across days, so each report takes the number after that day's last receipt.
  int number = 1;
  for (const Day& day : StoreDays()) {
    // Totals start afresh each day, so each report covers only its own day's receipts.
    Totals totals;
    for (const Receipt& receipt : day.receipts)
      entries.push_back(ReceiptEntry(day, receipt, number++, totals));
    entries.push_back(ReportEntry(day, totals, number++));
  }
  return entries;
}

}  // namespace register_model
