// The daily report filled from a sales reading's folder.

#include "daysheet/report_readers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "daysheet/tests/reading_files.h"
#include "platform/cp932.h"
#include "platform/testing/temp_dir.h"

namespace daysheet {
namespace {

// Cell texts are code page 932; converting them lets the expectations be written in UTF-8, and a
// text that does not convert shows as a marker instead of throwing.
std::string Utf8(const std::string& cp932) {
  return platform::Cp932ToUtf8(cp932).value_or("<not cp932>");
}

// A department row as "name|quantity|amount".
std::string DepartmentRow(const DailyReport& report, int32_t row) {
  // The name, quantity and amount cells are read as three consecutive cells from the returned
  // pointer, so callers pass only rows that have all three, 1 to 24.
  const ReportCell* cells = report.DepartmentCells(row);
  return Utf8(cells[0].text) + "|" + Utf8(cells[1].text) + "|" + Utf8(cells[2].text);
}

std::string SalesText(const DailyReport& report, int32_t row, int32_t column) {
  // SalesCell gives null where a row has no cell in that column, shown as "<no cell>".
  const ReportCell* cell = report.SalesCell(row, column);
  return cell ? Utf8(cell->text) : "<no cell>";
}

class ReportReadersTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir_;
  // Declared after dir_, so the temporary folder is built first and its path is ready when the
  // writer is constructed.
  testing::ReadingFiles reading_{dir_.path()};
};

TEST_F(ReportReadersTest, TheInitialReportHoldsTheLabelsAndPlaceholders) {
  // No file is read here: row 1 heads the columns, value cells start at a right-aligned "0", and
  // rows 2 and 29 lack a cell in columns 1 and 2 respectively.
  const DailyReport report = DailyReport::Initial();
  EXPECT_EQ(SalesText(report, 1, 1), "数");
  EXPECT_EQ(report.SalesCell(1, 1)->alignment, kAlignCentre);
  EXPECT_EQ(SalesText(report, 2, 0), "総売上合計");
  EXPECT_EQ(SalesText(report, 2, 1), "<no cell>");
  EXPECT_EQ(SalesText(report, 7, 1), "0");
  EXPECT_EQ(report.SalesCell(7, 1)->alignment, kAlignRight);
  EXPECT_EQ(SalesText(report, 29, 0), "差異");
  EXPECT_EQ(SalesText(report, 29, 2), "<no cell>");
  // Rows 2 and 23 hold the first and last of twenty placeholder departments; rows 12, 13 and 24
  // hold the plus total, an empty row and the minus total.
  EXPECT_EQ(DepartmentRow(report, 1), "部門名|数|金額");
  EXPECT_EQ(DepartmentRow(report, 2), "部門1|0|0");
  EXPECT_EQ(DepartmentRow(report, 12), "＋部門計|0|0");
  EXPECT_EQ(DepartmentRow(report, 13), "||");
  EXPECT_EQ(DepartmentRow(report, 23), "部門20|0|0");
  EXPECT_EQ(DepartmentRow(report, 24), "－部門計|0|0");
  EXPECT_EQ(report.DepartmentCells(25), nullptr);
  EXPECT_EQ(report.dateText, "");
  EXPECT_EQ(report.timeText, "");
}

TEST_F(ReportReadersTest, ACompleteReadingOverwritesEveryValueCell) {
  reading_.WriteSample();
  const DailyReport report = ReadDailyReport(dir_.path());

  EXPECT_EQ(Utf8(report.dateText), "2025年6月15日(日)");
  EXPECT_EQ(Utf8(report.timeText), "時刻：14時30分");
  ASSERT_TRUE(report.formats);
  EXPECT_TRUE(report.formats->integerQuantity);
  EXPECT_EQ(report.formats->amountDecimals, 2);

  // Every line of the table puts its count and amount where the table says.
  const std::pair<int, int> countCells[] = {{4, 23},  {5, 24},  {6, 25},  {7, 26},  {8, 11},
                                            {9, 12},  {10, 13}, {11, 14}, {27, 17}, {28, 18},
                                            {29, 19}, {30, 20}, {35, 7}};
  for (const auto& [line, row] : countCells) {
    EXPECT_EQ(SalesText(report, row, 1), line == 35 ? "7" : std::to_string(line)) << line;
  }
  const std::pair<int, int> amountCells[] = {
      {4, 23}, {5, 24}, {6, 25}, {7, 26},  {8, 11},  {9, 12},  {10, 13}, {11, 14},
      {21, 3}, {24, 4}, {26, 2}, {27, 17}, {28, 18}, {29, 19}, {30, 20}, {36, 27}};
  for (const auto& [line, row] : amountCells) {
    EXPECT_EQ(SalesText(report, row, 2), line == 26 ? "1234.50" : std::to_string(line) + "00")
        << line;
  }
  EXPECT_EQ(SalesText(report, 8, 2), "176.36");  // 123450 / 7 = 17635.7 hundredths
  EXPECT_EQ(SalesText(report, 28, 0), "実際現金在高");
  EXPECT_EQ(report.SalesCell(28, 2), nullptr);  // rows 28 and 29 carry labels only

  // Plus departments in file order, their total, an empty row, then the minus ones.
  for (int i = 0; i < 10; ++i) {
    // MixedDepartments alternates kinds, so odd numbers are plus and even numbers minus. A plus
    // amount of i x 1000 hundredths shows as i x 10 with two decimals, and a minus amount of -(i x
    // 100) shows as -i.
    const int plus = 2 * i + 1;
    const int minus = 2 * i + 2;
    EXPECT_EQ(DepartmentRow(report, 2 + i), "部門名" + std::to_string(plus) + "|" +
                                                std::to_string(plus) + "|" +
                                                std::to_string(plus * 10) + ".00");
    EXPECT_EQ(DepartmentRow(report, 14 + i), "部門名" + std::to_string(minus) + "|-" +
                                                 std::to_string(minus) + "|-" +
                                                 std::to_string(minus) + ".00");
  }
  // The plus quantities 1 + 3 + ... + 19 sum to 100; below, the minus quantities 2 + 4 + ... + 20
  // sum to 110.
  EXPECT_EQ(DepartmentRow(report, 12), "＋部門計|100|1000.00");  // 100000 hundredths
  EXPECT_EQ(DepartmentRow(report, 13), "||");
  EXPECT_EQ(DepartmentRow(report, 24), "－部門計|-110|-110.00");  // -11000 hundredths
}

TEST_F(ReportReadersTest, TheAverageIsRoundedAndShownInTheAmountFormat) {
  struct Case {
    const char* gross;
    const char* count;
    int decimals;
    const char* average;
  };
  // Averages round to the amount format's last place: 1000 / 6 = 166.67 gives 167, and 1000
  // hundredths / 3 = 333.3 gives 3.33. A count of 0 gives zero, and a count of -4 gives the same
  // 250 as 4 would.
  const Case cases[] = {
      {"1000", "6", 0, "167"},
      {"10.00", "3", 2, "3.33"},
      {"1000", "0", 1, "0.0"},
      {"0", "5", 3, "0.000"},
      {"1000", "-4", 0, "250"},
      {"-1000", "6", 0, "-167"},
      // Beyond 32 bits.
      {"30000000000", "3", 0, "10000000000"},
  };
  // All cases share dir_, each overwriting the three files of the one before.
  for (const Case& c : cases) {
    reading_.WriteClock("250615001430");
    reading_.WriteOption(true, c.decimals);
    reading_.WriteTrans(36, {{35, c.count}}, {{26, c.gross}});
    const DailyReport report = ReadDailyReport(dir_.path());
    EXPECT_EQ(SalesText(report, 8, 2), c.average) << c.gross << " / " << c.count;
  }
}

TEST_F(ReportReadersTest, DepartmentsFillBothPassesFromRowTwo) {
  // Twelve plus and eight minus departments, thousandths of quantities.
  reading_.WriteClock("250615001430");
  // false means quantities in thousandths, such as "1.500"; the 0 means amounts with no decimals.
  reading_.WriteOption(false, 0);
  std::vector<testing::Department> departments;
  for (int i = 1; i <= 20; ++i)
    departments.push_back({"D" + std::to_string(i),
                           i == 1   ? "1.500"
                           : i == 2 ? "2.250"
                                    : "0.000",
                           "2000000000", i <= 12});
  // The first twelve are plus, so the plus list fills rows 2 to 13. Its total moves to row 14, and
  // the empty row and the minus list move down by two.
  reading_.WriteDepartments(departments);
  const DailyReport report = ReadDailyReport(dir_.path());
  EXPECT_EQ(DepartmentRow(report, 2), "D1|1.500|2000000000");
  EXPECT_EQ(DepartmentRow(report, 13), "D12|0.000|2000000000");
  // 1.500 + 2.250 = 3.750. Twelve amounts of 2000000000 make 24000000000, beyond 32 bits, and
  // eight make 16000000000.
  EXPECT_EQ(DepartmentRow(report, 14), "＋部門計|3.750|24000000000");  // 64-bit total
  EXPECT_EQ(DepartmentRow(report, 15), "||");
  EXPECT_EQ(DepartmentRow(report, 16), "D13|0.000|2000000000");
  EXPECT_EQ(DepartmentRow(report, 23), "D20|0.000|2000000000");
  EXPECT_EQ(DepartmentRow(report, 24), "－部門計|0.000|16000000000");
}

TEST_F(ReportReadersTest, AShortDepartmentFileLeavesTheRowsBelowEmpty) {
  // Neither clock nor option record is written. A, C and the quoted name are plus; B and E are
  // minus. The name uses CSV's doubled quotes and reads back as Say "Cheese".
  reading_.WriteDepartments({{"A", "1", "10", true},
                             {"B", "2", "20", false},
                             {"C", "3", "30", true},
                             {"\"Say \"\"Cheese\"\"\"", "4", "40", true},
                             {"E", "5", "50", false}});
  const DailyReport report = ReadDailyReport(dir_.path());
  EXPECT_EQ(DepartmentRow(report, 2), "A|1|10");
  EXPECT_EQ(DepartmentRow(report, 4), "Say \"Cheese\"|4|40");
  // No option record: the totals are written as the file writes its figures.
  EXPECT_EQ(DepartmentRow(report, 5), "＋部門計|8|80");
  EXPECT_EQ(DepartmentRow(report, 6), "||");
  EXPECT_EQ(DepartmentRow(report, 7), "B|2|20");
  // 2 + 5 = 7 and 20 + 50 = 70.
  EXPECT_EQ(DepartmentRow(report, 9), "－部門計|7|70");
  // No placeholder and no second total below.
  for (int32_t row = 10; row <= kLastDepartmentRow; ++row)
    EXPECT_EQ(DepartmentRow(report, row), "||") << row;
}

// The rows of the department table by name ("+" for "＋部門計", "-" for
// "－部門計", "" for an empty row), from row 2 to 24.
std::vector<std::string> DepartmentNames(const DailyReport& report) {
  // One entry a row, 23 in all, the same length the cases' expected lists are padded to.
  std::vector<std::string> names;
  for (int32_t row = kFirstDepartmentRow; row <= kLastDepartmentRow; ++row) {
    const std::string name = Utf8(report.DepartmentCells(row)[0].text);
    names.push_back(name == "＋部門計" ? "+" : name == "－部門計" ? "-" : name);
  }
  return names;
}

TEST_F(ReportReadersTest, DepartmentsTakeTheRowsThatFitAndTheTotalsCountThemAll) {
  struct Case {
    const char* what;
    std::string kinds;  // one department a character, in file order: + or -
    std::vector<std::string> rows;
    const char* plusTotal;
    const char* minusTotal;
  };
  // Department n (from 1) is named "Dn" and sold n pieces for n x 10.
  const std::vector<std::string> none;
  // 0 stands for an empty row.
  const auto names = [](std::initializer_list<int> numbers) {
    std::vector<std::string> list;
    for (const int n : numbers)
      list.push_back(n == 0 ? "" : "D" + std::to_string(n));
    return list;
  };
  // Joins the parts and pads with empty names to 23 rows, so every row after the last listed entry
  // is expected empty.
  const auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> rows;
    for (auto& part : parts)
      rows.insert(rows.end(), part.begin(), part.end());
    rows.resize(23);
    return rows;
  };
  const Case cases[] = {
      {"the installation's ten plus departments", std::string(10, '+'),
       join({names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), {"+", ""}, {"-"}}), "55|550", "0|0"},
      {"twelve plus and eight minus fill the page", std::string(12, '+') + std::string(8, '-'),
       join({names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
             {"+", ""},
             names({13, 14, 15, 16, 17, 18, 19, 20}),
             {"-"}}),
       "78|780", "132|1320"},
      // 99 departments, the kinds in turn: the first twenty take the rows.
      {"the register's 99 departments",
       [] {
         // Fifty plus and forty-nine minus: 1 + 3 + ... + 99 = 2500 and 2 + 4 + ... + 98 = 2450,
         // with amounts ten times those.
         std::string kinds;
         for (int n = 1; n <= 99; ++n)
           kinds += n % 2 == 1 ? '+' : '-';
         return kinds;
       }(),
       join({names({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}),
             {"+", ""},
             names({2, 4, 6, 8, 10, 12, 14, 16, 18, 20}),
             {"-"}}),
       "2500|25000", "2450|24500"},
      {"thirty plus departments, then one minus", std::string(30, '+') + "-",
       join({names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
             {"+", ""},
             {"-"}}),
       "465|4650", "31|310"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reading_.WriteClock("250615001430");
    reading_.WriteOption(true, 0);
    std::vector<testing::Department> departments;
    // Department n sells n for 10n, so each amount total is ten times its quantity total. With
    // thirty plus and one minus, D1 to D20 take rows, the totals sit at rows 22 and 24, and D31
    // gets no row though its 31 is counted.
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      departments.push_back(
          {"D" + std::to_string(n), std::to_string(n), std::to_string(n * 10), c.kinds[i] == '+'});
    }
    reading_.WriteDepartments(departments);
    const DailyReport report = ReadDailyReport(dir_.path());
    EXPECT_EQ(DepartmentNames(report), c.rows);
    for (int32_t row = kFirstDepartmentRow; row <= kLastDepartmentRow; ++row) {
      const std::string name = Utf8(report.DepartmentCells(row)[0].text);
      // Drops "name|" from the row text; both strings are UTF-8, so the byte count lines up, and
      // an empty row leaves "|".
      const std::string values = DepartmentRow(report, row).substr(name.size() + 1);
      if (name == "＋部門計")
        EXPECT_EQ(values, c.plusTotal);
      else if (name == "－部門計")
        EXPECT_EQ(values, c.minusTotal);
      else if (name.empty())
        EXPECT_EQ(values, "|") << row;
      else
        EXPECT_EQ(values, name.substr(1) + "|" + name.substr(1) + "0") << row;
    }
  }
}

TEST_F(ReportReadersTest, ALineWithoutAMarkCountsAsBothKinds) {
  // Each such line takes a row in both lists: ten of 23 lines fit.
  std::vector<std::string> lines;
  // The sixth field, the kind mark, is left empty.
  for (int i = 1; i <= 23; ++i)
    lines.push_back(std::to_string(i) + ",N" + std::to_string(i) + ",1,1,0,");
  reading_.WriteLines("DeptX1.csv", lines);
  const DailyReport report = ReadDailyReport(dir_.path());
  // N1 to N10 fill the plus rows 2 to 11 and again the minus rows 14 to 23, while each total
  // counts all 23 lines of 1.
  EXPECT_EQ(DepartmentRow(report, 11), "N10|1|1");
  EXPECT_EQ(DepartmentRow(report, 12), "＋部門計|23|23");
  EXPECT_EQ(DepartmentRow(report, 13), "||");
  EXPECT_EQ(DepartmentRow(report, 14), "N1|1|1");
  EXPECT_EQ(DepartmentRow(report, 23), "N10|1|1");
  EXPECT_EQ(DepartmentRow(report, 24), "－部門計|23|23");
}

TEST_F(ReportReadersTest, LongTextsAreCutWithinTheirCells) {
  // 12 double-byte characters: 24 bytes, cut to 18 (19 would split one).
  reading_.WriteDepartments({{"売上売上売上売上売上売上", "1", "123456789012345678901234", true}});
  const DailyReport report = ReadDailyReport(dir_.path());
  const ReportCell* row = report.DepartmentCells(2);
  EXPECT_EQ(Utf8(row[0].text), "売上売上売上売上売");
  // The amount keeps its first 19 bytes.
  EXPECT_EQ(row[2].text, "1234567890123456789");
}

TEST_F(ReportReadersTest, ClockAndOptionRecords) {
  DailyReport report = DailyReport::Initial();
  // A two-digit year reads as 20YY, and hours and minutes lose their leading zeros: 09 and 05 give
  // 9時5分.
  EXPECT_TRUE(SetReportDateTime(report, "990101070905"));
  EXPECT_EQ(Utf8(report.dateText), "2099年1月1日");  // weekday 7: no mark
  EXPECT_EQ(Utf8(report.timeText), "時刻：9時5分");
  // Weekday 06 gives (土).
  EXPECT_TRUE(SetReportDateTime(report, "051231060000"));
  EXPECT_EQ(Utf8(report.dateText), "2005年12月31日(土)");
  EXPECT_FALSE(SetReportDateTime(report, "0512310600"));  // too short: nothing changes
  EXPECT_EQ(Utf8(report.dateText), "2005年12月31日(土)");

  // 34 hex characters: byte 0 is 01, so bit 0 is set (whole quantities), and byte 16, at
  // characters 32-33, gives 3 decimals.
  EXPECT_TRUE(SetReportFormats(report, "01" + std::string(30, '0') + "03"));
  const tool::SalesNumbers read{true, 3};
  EXPECT_EQ(report.formats, read);
  // A line without byte 16 is no option record: the formats stay.
  EXPECT_FALSE(SetReportFormats(report, "FE" + std::string(30, 'F')));
  EXPECT_EQ(report.formats, read);
}

TEST_F(ReportReadersTest, AMissingFileLeavesWhatItWouldHaveWritten) {
  // A file that cannot be read is one that is missing.
  for (const auto& [how, makeMissing] : testing::FileDamages())
    for (const char* missing : {"mtimtbl.dat", "mopttbl.dat", "TransX1.csv", "DeptX1.csv"}) {
      // Each of the twelve damage and file pairs gets a fresh folder, since a damage changes the
      // folder's contents.
      testing_support::TempDir dir;
      const testing::ReadingFiles reading(dir.path());
      reading.WriteSample();
      // Only the one file is spoiled; the sample's other three stay readable.
      makeMissing(dir / missing);
      const DailyReport report = ReadDailyReport(dir.path());
      const std::string name = missing;
      SCOPED_TRACE(name + ": " + how);
      // Each record is read on its own.
      EXPECT_EQ(report.dateText.empty(), name == "mtimtbl.dat");
      EXPECT_EQ(report.formats.has_value(), name != "mopttbl.dat");
      EXPECT_EQ(SalesText(report, 2, 2), name == "TransX1.csv" ? "0" : "1234.50");
      // Without the option record the figures keep the scale of their texts.
      EXPECT_EQ(SalesText(report, 8, 2), name == "TransX1.csv" ? "0" : "176.36");
      EXPECT_EQ(DepartmentRow(report, 2), name == "DeptX1.csv" ? "部門1|0|0" : "部門名1|1|10.00");
      EXPECT_EQ(DepartmentRow(report, 12),
                name == "DeptX1.csv" ? "＋部門計|0|0" : "＋部門計|100|1000.00");
      // A report file so is named: the report is not printed.
      const bool reportFile = name == "TransX1.csv" || name == "DeptX1.csv";
      // unreadableFile names the damaged path only for the two table files, and stays empty when a
      // record file is lost.
      EXPECT_EQ(report.unreadableFile, reportFile ? dir / missing : std::filesystem::path());
    }
}

// A reading's figures as the sales tool writes them: twenty departments,
// gross sales over 14 transactions.
struct WrittenReading {
  const char* what;
  bool integerQuantity;
  int amountDecimals;
  // Ten plus and ten minus departments, quantity and amount texts in turn.
  std::vector<std::pair<std::string, std::string>> plus;
  std::vector<std::pair<std::string, std::string>> minus;
  const char* gross;
  // What the page shows: the average, and each kind's "quantity|amount".
  const char* average;
  const char* plusTotal;
  const char* minusTotal;
};

void WriteReading(const testing::ReadingFiles& reading, const WrittenReading& written) {
  reading.WriteClock("051214030905");
  reading.WriteOption(written.integerQuantity, written.amountDecimals);
  reading.WriteTrans(36, {{35, "14"}}, {{26, written.gross}});
  std::vector<testing::Department> departments;
  // Indexes alternate: even i takes plus[i / 2], odd i takes minus[i / 2]. So plus needs as many
  // entries as minus, or one more: two plus and one minus give D1 plus, D2 minus, D3 plus.
  for (std::size_t i = 0; i < written.plus.size() + written.minus.size(); ++i) {
    const bool plus = i % 2 == 0;
    const auto& [quantity, amount] = plus ? written.plus[i / 2] : written.minus[i / 2];
    departments.push_back({"D" + std::to_string(i + 1), quantity, amount, plus});
  }
  reading.WriteDepartments(departments);
}

TEST_F(ReportReadersTest, FiguresKeepTheirScaleWhateverBecomesOfTheOptionRecord) {
  // 26785.50 / 14 = 1913.25 exactly, and the plus quantities sum to 144. In thousandths, 26.789 /
  // 14 = 1.9135 rounds to 1.914, and 10.125 + 0.875 = 11.000.
  const WrittenReading readings[] = {
      {"whole quantities, two decimals",
       true,
       2,
       {{"12", "2150.00"},
        {"20", "3300.50"},
        {"7", "980.25"},
        {"15", "2400.00"},
        {"30", "5100.75"},
        {"9", "1200.00"},
        {"11", "2099.50"},
        {"18", "3620.00"},
        {"10", "2000.00"},
        {"12", "3247.00"}},
       {{"-1", "-100.00"},
        {"-2", "-250.50"},
        {"-3", "-300.00"},
        {"-1", "-73.00"},
        {"-2", "-200.00"},
        {"-1", "-150.00"},
        {"-2", "-100.00"},
        {"-1", "-50.00"},
        {"-2", "-150.00"},
        {"-1", "-50.00"}},
       "26785.50",
       "1913.25",
       "144|26098.00",
       "-16|-1423.50"},
      {"thousandths of quantities, three decimals",
       false,
       3,
       {{"1.500", "10.125"}, {"2.250", "0.875"}},
       {{"-0.125", "-1.000"}},
       "26.789",
       "1.914",
       "3.750|11.000",
       "-0.125|-1.000"},
      {"thousandths of quantities, no decimals",
       false,
       0,
       {{"0.500", "1000"}, {"1.000", "2000"}},
       {{"-0.250", "-500"}},
       "26789",
       "1914",
       "1.500|3000",
       "-0.250|-500"},
  };
  // How the option record comes to be unreadable, or stays readable.
  const std::pair<const char*, void (*)(const std::filesystem::path&)> options[] = {
      {"read", [](const std::filesystem::path&) {}},
      {"the clock record missing",
       [](const std::filesystem::path& folder) {
         // Losing the clock record must not change any figure either.
         std::filesystem::remove(folder / "mtimtbl.dat");
       }},
      {"missing",
       [](const std::filesystem::path& folder) {
         std::filesystem::remove(folder / "mopttbl.dat");
       }},
      {"a folder",
       [](const std::filesystem::path& folder) {
         std::filesystem::remove(folder / "mopttbl.dat");
         std::filesystem::create_directory(folder / "mopttbl.dat");
       }},
      {"cut to one byte",
       [](const std::filesystem::path& folder) {
         // A single byte of hex text reaches no byte 16.
         std::filesystem::resize_file(folder / "mopttbl.dat", 1);
       }},
  };
  // Three readings by five option changes give fifteen cases, each in a new folder.
  for (const WrittenReading& written : readings)
    for (const auto& [how, change] : options) {
      SCOPED_TRACE(std::string(written.what) + ", option record " + how);
      testing_support::TempDir dir;
      const testing::ReadingFiles reading(dir.path());
      WriteReading(reading, written);
      change(dir.path());
      const DailyReport report = ReadDailyReport(dir.path());
      EXPECT_EQ(SalesText(report, 8, 2), written.average);
      // The plus total follows the plus rows from row 2. The minus total comes after it, the empty
      // row and the minus rows: with ten of each, rows 12 and 24.
      const int32_t plusRow = kFirstDepartmentRow + static_cast<int32_t>(written.plus.size());
      EXPECT_EQ(DepartmentRow(report, plusRow), std::string("＋部門計|") + written.plusTotal);
      EXPECT_EQ(DepartmentRow(report, plusRow + 2 + static_cast<int32_t>(written.minus.size())),
                std::string("－部門計|") + written.minusTotal);
    }
}

TEST_F(ReportReadersTest, WithoutTheOptionRecordFiguresWhoseTextsDoNotTellStayEmpty) {
  struct Case {
    const char* what;
    std::vector<testing::Department> departments;
    const char* gross;
    const char* average;
    const char* plusTotal;
    const char* minusTotal;
  };
  // Both amount totals stay empty when 10.00 and 5 disagree, even though the minus side holds only
  // -1.00. The average takes the gross's own decimals: 100.5 / 14 = 7.18 shows 7.2, and 1234.5 /
  // 14 = 88.18 shows 88.2. Four decimals leave every figure empty.
  const Case cases[] = {
      {"amounts that disagree on their decimals",
       {{"A", "1", "10.00", true}, {"B", "2", "5", true}, {"C", "-1", "-1.00", false}},
       "100.5",
       "7.2",
       "3|",
       "-1|"},
      {"quantities that disagree on their decimals",
       {{"A", "1.5", "10", true}, {"B", "2", "20", false}},
       "1234.5",
       "88.2",
       "|10",
       "|20"},
      {"more decimals than the register writes",
       {{"A", "1.0000", "1.0000", true}},
       "12.3456",
       "",
       "|",
       "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    const testing::ReadingFiles reading(dir.path());
    // No option record is written, so formats stay unset.
    reading.WriteClock("051214030905");
    reading.WriteTrans(36, {{35, "14"}}, {{26, c.gross}});
    reading.WriteDepartments(c.departments);
    const DailyReport report = ReadDailyReport(dir.path());
    EXPECT_FALSE(report.formats);
    EXPECT_EQ(SalesText(report, 8, 2), c.average);
    const std::vector<std::string> names = DepartmentNames(report);
    // Turns a total's position in the names list back into a table row.
    const auto rowOf = [&names](const char* total) {
      const auto at = std::find(names.begin(), names.end(), total);
      return kFirstDepartmentRow + static_cast<int32_t>(at - names.begin());
    };
    EXPECT_EQ(DepartmentRow(report, rowOf("+")), std::string("＋部門計|") + c.plusTotal);
    EXPECT_EQ(DepartmentRow(report, rowOf("-")), std::string("－部門計|") + c.minusTotal);
  }
}

}  // namespace
}  // namespace daysheet
