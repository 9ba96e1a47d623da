/*
 * Writes reading folders and builds report CSV text for the window tests. StoreReading creates the
 * folder under DATA/Sales-Report and writes the clock record and the report files, while
 * TransReport and PluReport build report lines by a fixed pattern.
 */
#include "tallyview/screens/testing/stored_reading.h"

#include <stdexcept>

#include "platform/files.h"
#include "tool_common/testing/program_folder.h"

namespace tallyview::testing {

std::filesystem::path StoreReading(const std::filesystem::path& appDir, std::string_view relative,
                                   std::string_view clockHex,
                                   const std::map<std::string, std::string>& reports) {
  const std::filesystem::path folder = appDir / "DATA/Sales-Report" / relative;
  std::filesystem::create_directories(folder);
  bool written = true;
  if (!clockHex.empty())
    written = platform::WriteWholeFile(folder / "mtimtbl.dat", std::string(clockHex) + "\r\n");
  for (const auto& [name, lines] : reports)
    written = platform::WriteWholeFile(folder / name, tool::testing::StoredText(lines)) && written;
  if (!written)
    throw std::runtime_error("the stored reading could not be written");
  return folder;
}

std::string TransReport() {
  std::string lines = "\"現金売上\",\"現金        \",7,12345.67\n";
  for (int k = 2; k <= 36; ++k) {
    lines += "\"取引" + std::to_string(k) + "\",\"取引\"," + std::to_string(k) + "," +
             std::to_string(k * 100) + ".00\n";
  }
  return lines;
}

std::string PluReport(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) {
    // For i = 14 this gives quantity 1.000, amount 140.00 and department 部門2.
    lines += std::to_string(i) + ",\"PLU" + std::to_string(i) + "\"," + std::to_string(i % 13) +
             ".000," + std::to_string(i * 10) + ".00,\"部門" + std::to_string(i % 3) + "\"\n";
  }
  return lines;
}

}  // namespace tallyview::testing
