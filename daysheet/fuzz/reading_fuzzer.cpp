// libFuzzer target: a sales reading's folder as the daily report reads it
// (the clock and option records, TransX1.csv, DeptX1.csv) and the page drawn
// from it on the fake printer. The input is the four files' contents, each
// up to a line of "\x1e" (a byte none of them uses as such).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "daysheet/daily_report.h"
#include "daysheet/report_files.h"
#include "daysheet/report_page.h"
#include "daysheet/report_readers.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/testing/fake_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir dir;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"mtimtbl.dat", "mopttbl.dat", "TransX1.csv", "DeptX1.csv"}) {
    const std::size_t end = rest.find('\x1e');
    dir.Write(name, std::string(rest.substr(0, end)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  const daysheet::DailyReport report = daysheet::ReadDailyReport(dir.path());
  for (const int32_t column : {0, 1, 2, 7, 300})
    daysheet::GetCsvColumn(rest, column);

  tool::testing::FakePrinter printer;
  auto document = printer.BeginDocument("report");
  daysheet::DrawDailyReport(*document, report);
  document->EndDocument();
  return 0;
}
