// The sales tool's CSV text fields: the splitter that reads a report line
// back (GetQuotedCsvField) on any line, and register texts written as quoted
// fields (EcrTextToCsv), which must read back whole from a line. The input's
// first byte chooses the field; the rest is the line, and also the register
// text's hexadecimal form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/testing/fuzz_check.h"
#include "tallyview/core/csv_fields.h"

namespace {

using testing_support::FuzzCheck;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const int n = data[0] % 64;
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

  // A field is a piece of its line.
  const std::string field = tallyview::GetQuotedCsvField(n, line);
  FuzzCheck(line.find(field) != std::string_view::npos);

  // Nothing for a text of at most one byte, else a quoted field.
  const std::string quoted = tallyview::EcrTextToCsv(line);
  FuzzCheck(line.size() <= 2 ? quoted.empty()
                             : quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
  const std::string report = "1," + quoted + ",-12.05";
  FuzzCheck(tallyview::GetQuotedCsvField(2, report) == quoted);
  FuzzCheck(tallyview::GetQuotedCsvField(3, report) == "-12.05");
  return 0;
}
