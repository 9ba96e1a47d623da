#pragma once
// Stored readings for the windows' tests: a reading folder below the
// program folder's archive (DATA/Sales-Report/20YY/MM/DD/hh_mm/) with its
// clock record and the report files a test gives.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tallyview::testing {

// The clock record of 15 March 2024, a Friday, 9:30.
inline constexpr char kClockOf20240315[] = "240315050930";

// Writes the folder (relative to the archive, "2024/03/15/09_30") with
// mtimtbl.dat holding clockHex (none when it is empty) and each report file
// (name to UTF-8 lines, written in code page 932 with CR LF); the folder.
std::filesystem::path StoreReading(const std::filesystem::path& appDir, std::string_view relative,
                                   std::string_view clockHex,
                                   const std::map<std::string, std::string>& reports = {});

// A transaction report whole, as the register's 36 functions give it: the
// first line "現金売上", "現金", count 7, amount 12345.67; line k after it
// "取引<k>", count k and amount k x 100 with two decimals.
std::string TransReport();

// A PLU report of count PLUs: code i, name "PLU<i>", quantity i % 13, amount
// i * 10 with two decimals, and department "部門<i % 3>".
std::string PluReport(int count);

}  // namespace tallyview::testing
