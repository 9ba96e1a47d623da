// The sales tool's readers of a fetched reading: the register's clock and
// machine options, the department names, and the five report converters with
// the data-set reader under them, on files as damaged as the input makes
// them. The input is the fetched files' contents in the order of kFiles,
// separated by NUL bytes; files past the input's last part are missing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/core/clock_record.h"
#include "tallyview/core/data_set_reader.h"
#include "tallyview/core/dept_names.h"
#include "tallyview/core/report_converters.h"
#include "tallyview/core/report_files.h"
#include "tallyview/core/sales_numbers.h"
#include "tallyview/core/text_lines.h"
#include "tool_common/ini_text.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/tool_profile.h"

namespace {

namespace fs = std::filesystem;
using tallyview::ReportKind;

constexpr std::array<std::string_view, 17> kFiles = {
    "mtimtbl.dat", "mopttbl.dat", "FuncText.fds", "FuncText.dat", "Trans.fds", "Trans.dat",
    "Dept.fds",    "Dept.dat",    "Plu.fds",      "Plu.dat",      "Clerk.fds", "Clerk.dat",
    "CsrSal.fds",  "CsrSal.dat",  "CsrSal.002",   "Hourly.fds",   "Hourly.dat"};

using testing_support::FuzzCheck;

// A data set that passes as whole reads as records, all of its data and at
// least one record.
void CheckWholeSet(std::string_view base, const fs::path& sources) {
  if (!tallyview::DataSetIsWhole(base, sources))
    return;
  const std::string name(base);
  const auto header = tallyview::ReadFirstLine(sources / (name + ".fds"));
  const auto records = tallyview::DataSetRecords::Open(base, sources);
  const auto data = platform::ReadWholeFile(sources / (name + ".dat"));
  FuzzCheck(header && records && data && !data->empty());
  if (header->compare(0, 2, "00") == 0)
    return;  // a memory area: one block, not records
  const auto recordChars = 2 * static_cast<std::size_t>(records->layout().recordSize);
  FuzzCheck(records->size() > 0 && records->size() * recordChars == data->size());
}

// A converter writes all the files of its kind or none of them.
void CheckReports(const fs::path& reading, ReportKind kind, bool converted) {
  for (const tallyview::ReportFile& file : tallyview::kReportFiles) {
    if (file.kind == kind)
      FuzzCheck(fs::exists(reading / tallyview::ReportFileName(kind, file.total)) == converted);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir folder;
  static const fs::path ini = [] {
    folder.Write("ini/Mes_Text.ini", "[fncname]\r\nkey1=CASH\r\nkey-32768=LOWEST\r\n");
    return folder / "ini/";
  }();
  static const tool::TextCatalogue catalogue(tool::IniText(ini, 1024), tool::kTallyviewProfile);
  const fs::path sources = folder / "sources/";
  const fs::path reading = folder / "reading/";
  fs::remove_all(sources);
  fs::remove_all(reading);
  fs::create_directories(sources);
  fs::create_directories(reading);

  const auto input = testing_support::SplitFuzzInput(
      std::string_view(reinterpret_cast<const char*>(data), size), '\0', kFiles.size());
  for (std::size_t i = 0; i < input.parts.size(); ++i)
    platform::WriteWholeFile(sources / kFiles[i], input.parts[i]);

  if (const auto clock = tallyview::ReadRegisterClock(sources)) {
    tallyview::ReadingDateText(*clock);
    tallyview::ReadingTimeText(*clock);
    tallyview::ReadingStamp(*clock);
  }
  // A clock that passes names a folder of a real moment.
  if (const auto clock = tallyview::ReadValidRegisterClock(sources)) {
    FuzzCheck(clock->month >= 1 && clock->month <= 12 && clock->day >= 1 && clock->day <= 31 &&
              clock->hour >= 0 && clock->hour <= 23 && clock->minute >= 0 && clock->minute <= 59);
    FuzzCheck(tallyview::ReadingStamp(*clock).size() == 12);
  }
  for (const std::string_view base :
       {"FuncText", "Trans", "Dept", "Plu", "Clerk", "CsrSal", "Hourly"})
    CheckWholeSet(base, sources);
  const tallyview::SalesNumbers numbers =
      tallyview::ReadMachineOptions(sources).value_or(tallyview::SalesNumbers{});
  FuzzCheck(numbers.AmountPlaces() >= 0 && numbers.AmountPlaces() <= 3);

  std::vector<std::string> names;
  const auto departments = tallyview::LoadDeptNames(names, sources);
  FuzzCheck(!names.empty() &&
            (!departments || names.size() == std::max<std::size_t>(1, *departments)));

  tallyview::ReportConverters converters(sources, reading, catalogue, numbers);
  CheckReports(reading, ReportKind::kTrans, converters.ConvertTransReport());
  CheckReports(reading, ReportKind::kDept, converters.ConvertDeptReport());
  CheckReports(reading, ReportKind::kPlu, converters.ConvertPluReport(names));
  CheckReports(reading, ReportKind::kClerk, converters.ConvertClerkReport());
  CheckReports(reading, ReportKind::kHourly, converters.ConvertHourlyReport());
  return 0;
}
