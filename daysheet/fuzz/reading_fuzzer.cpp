// libFuzzer target: a sales reading's folder as the daily report reads it
// (the clock and option records, TransX1.csv, DeptX1.csv) and the page drawn
// from it on the fake printer. The input is the four files' contents, each
// up to a line of "\x1e" (a byte none of them uses as such).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "daysheet/daily_report.h"
#include "daysheet/report_files.h"
#include "daysheet/report_page.h"
#include "daysheet/report_readers.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/testing/fake_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir dir;
  constexpr std::array<const char*, 4> kFiles = {"mtimtbl.dat", "mopttbl.dat", "TransX1.csv",
                                                 "DeptX1.csv"};
  const auto input = testing_support::SplitFuzzInput(
      std::string_view(reinterpret_cast<const char*>(data), size), '\x1e', kFiles.size());
  for (std::size_t i = 0; i < kFiles.size(); ++i)
    dir.Write(kFiles[i], std::string(i < input.parts.size() ? input.parts[i] : ""));
  const std::string_view rest = input.rest;

  const daysheet::DailyReport report = daysheet::ReadDailyReport(dir.path());
  for (const int32_t column : {0, 1, 2, 7, 300})
    daysheet::GetCsvColumn(rest, column);

  tool::testing::FakePrinter printer;
  auto document = printer.BeginDocument("report");
  daysheet::DrawDailyReport(*document, report);
  document->EndDocument();
  return 0;
}
