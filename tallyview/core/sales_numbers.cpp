/*
 * Parses the first line of the folder's mopttbl.dat as the register's option record; the result is
 * nullopt when that line cannot be read.
 */
#include "tallyview/core/sales_numbers.h"

#include "tallyview/core/text_lines.h"

namespace tallyview {

std::optional<SalesNumbers> ReadMachineOptions(const std::filesystem::path& folder) {
  const std::optional<std::string> line = ReadFirstLine(folder / "mopttbl.dat");
  if (!line)
    return std::nullopt;
  return tool::ParseOptionRecord(*line);
}

}  // namespace tallyview
