/*
 * Writes one sales reading's files into a folder for the tests. The clock and option records are
 * hexadecimal text. The transaction and department tables are UTF-8 lines converted to code page
 * 932, each ending in CR LF. WriteSample and WriteDayWithoutSales combine the single writers; the
 * latter rewrites only the two CSV files, so it follows WriteSample. FileDamages then spoils one
 * written file.
 */
#include "daysheet/tests/reading_files.h"

#include <map>

#include "platform/cp932.h"
#include "platform/files.h"
#include "tool_common/sales_numbers.h"

namespace daysheet::testing {

void ReadingFiles::WriteClock(std::string_view hex) const {
  // The text becomes the whole file as given, with no conversion and no line ending.
  platform::WriteWholeFile(folder_ / "mtimtbl.dat", hex);
}

void ReadingFiles::WriteOption(bool integerQuantity, int amountDecimals) const {
  // Byte 0 comes first, then 15 zero bytes, so the decimals fall at characters 32-33 (byte 16); 14
  // more zeros end a 48-character record. For example, (true, 2) gives "01", 30 zeros, "02", 14
  // zeros.
  std::string record = integerQuantity ? "01" : "00";
  record += std::string(30, '0');
  // Pads 0 to 9 to two digits: 2 becomes "02" and 12 stays "12".
  record += (amountDecimals < 10 ? "0" : "") + std::to_string(amountDecimals);
  record += std::string(14, '0');
  platform::WriteWholeFile(folder_ / "mopttbl.dat", record);
}

void ReadingFiles::WriteTrans(int lines, const std::vector<std::pair<int, std::string>>& counts,
                              const std::vector<std::pair<int, std::string>>& amounts) const {
  // Building a map keeps the first text given for a repeated line number, and numbers outside
  // 1..lines are never looked up.
  const std::map<int, std::string> countOf(counts.begin(), counts.end());
  const std::map<int, std::string> amountOf(amounts.begin(), amounts.end());
  std::vector<std::string> text;
  for (int n = 1; n <= lines; ++n) {
    const auto count = countOf.find(n);
    const auto amount = amountOf.find(n);
    text.push_back(std::to_string(n) + ",\"取引" + std::to_string(n) + "\"," +
                   (count == countOf.end() ? std::to_string(n) : count->second) + "," +
                   (amount == amountOf.end() ? std::to_string(n) + "00" : amount->second));
  }
  WriteLines("TransX1.csv", text);
}

void ReadingFiles::WriteDepartments(const std::vector<Department>& departments) const {
  std::vector<std::string> text;
  int code = 1;
  for (const Department& department : departments) {
    // Codes run from 1 in vector order. Names and figures go in raw, so a name that needs CSV
    // quotes must bring its own, and the mark carries a leading space.
    text.push_back(std::to_string(code++) + "," + department.name + "," + department.quantity +
                   "," + department.amount + ",0," + (department.plus ? " ＋部門" : " －部門"));
  }
  WriteLines("DeptX1.csv", text);
}

void ReadingFiles::WriteLines(std::string_view file,
                              const std::vector<std::string>& utf8Lines) const {
  std::string content;
  for (const std::string& line : utf8Lines)
    content += platform::Utf8ToCp932(line).value() + "\r\n";
  platform::WriteWholeFile(folder_ / file, content);
}

void ReadingFiles::WriteDayWithoutSales() const {
  // The clock and option records stay as they were, so they keep WriteSample's values.
  std::vector<std::pair<int, std::string>> zeros;
  for (int line = 1; line <= 36; ++line)
    zeros.emplace_back(line, "0");
  WriteTrans(36, zeros, zeros);
  std::vector<Department> departments = MixedDepartments();
  for (Department& department : departments)
    department.quantity = department.amount = "0";
  WriteDepartments(departments);
}

void ReadingFiles::WriteSample() const {
  WriteClock("250615001430");
  WriteOption(true, 2);
  WriteTrans(36, {{35, "7"}}, {{26, "1234.50"}});
  WriteDepartments(MixedDepartments());
}

std::vector<Department> MixedDepartments() {
  std::vector<Department> departments;
  for (int i = 1; i <= 20; ++i) {
    const bool plus = i % 2 == 1;
    // For i = 1 this gives quantity "1" and 1000 hundredths, "10.00"; for i = 2 it gives "-2" and
    // -200 hundredths, "-2.00".
    departments.push_back({"部門名" + std::to_string(i), std::to_string(plus ? i : -i),
                           tool::FixedPointText(plus ? i * 1000 : -(i * 100), 2), plus});
  }
  return departments;
}

std::vector<FileDamage> FileDamages() {
  namespace fs = std::filesystem;
  return {
      {"removed", [](const fs::path& file) { fs::remove(file); }},
      {"a folder in its place",
       [](const fs::path& file) {
         // Each damage removes the file first; remove on a missing path just returns false.
         fs::remove(file);
         fs::create_directory(file);
       }},
      // Reading the process's memory from its start fails with an I/O error.
      {"an I/O error",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_symlink("/proc/self/mem", file);
       }},
  };
}

}  // namespace daysheet::testing
