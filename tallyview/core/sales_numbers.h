#pragma once
// How a reading's numbers are written in its report files: the register's
// machine options (the tools' shared SalesNumbers) read from a reading.

#include <filesystem>
#include <optional>

#include "tool_common/sales_numbers.h"

namespace tallyview {

using tool::SalesNumbers;

// ReadMachineOptions: the options of the first line of <folder>mopttbl.dat;
// nullopt when the file cannot be read or its record is shorter than 17 bytes.
std::optional<SalesNumbers> ReadMachineOptions(const std::filesystem::path& folder);

}  // namespace tallyview
