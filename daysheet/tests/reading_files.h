#pragma once
// Sales reading folders for the tests: the four files that the daily report
// reads, written as the sales tool writes them (code page 932, CR LF).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace daysheet::testing {

struct Department {
  std::string name;  // UTF-8
  std::string quantity;
  std::string amount;
  bool plus = true;  // " ＋部門", else " －部門"
};

class ReadingFiles {
 public:
  explicit ReadingFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  // mtimtbl.dat: the clock record as hexadecimal text (YYMMDDWWhhmm).
  void WriteClock(std::string_view hex) const;
  // mopttbl.dat: bit 0 of byte 0 for whole quantities, byte 16 the decimals
  // of amounts.
  void WriteOption(bool integerQuantity, int amountDecimals) const;
  // TransX1.csv of `lines` lines: line n holds the count "<n>" and the
  // amount "<n>00", unless counts or amounts name other texts for it.
  void WriteTrans(int lines, const std::vector<std::pair<int, std::string>>& counts = {},
                  const std::vector<std::pair<int, std::string>>& amounts = {}) const;
  // DeptX1.csv, one line a department.
  void WriteDepartments(const std::vector<Department>& departments) const;
  // Any file, from UTF-8 lines.
  void WriteLines(std::string_view file, const std::vector<std::string>& utf8Lines) const;

  // A complete reading: 2025-06-15, a Sunday, 14:30; whole quantities and
  // amounts with two decimals; 36 transaction lines with gross sales 1234.50
  // over 7 transactions; 20 departments, plus and minus in turn.
  void WriteSample() const;
  // Over the sample: a day without sales, every line and department there,
  // every figure 0.
  void WriteDayWithoutSales() const;

 private:
  std::filesystem::path folder_;
};

// Twenty departments "部門名<i>", odd i plus with quantity i and amount
// i x 1000, even i minus with quantity -i and amount -(i x 100); amounts in
// hundredths, written with two decimals as the sample's options say.
std::vector<Department> MixedDepartments();

// A way in which a reading's file comes to be unreadable.
struct FileDamage {
  const char* how;
  void (*damage)(const std::filesystem::path& file);
};
// Removed, a folder in its place, a read that fails with an I/O error.
std::vector<FileDamage> FileDamages();

}  // namespace daysheet::testing
