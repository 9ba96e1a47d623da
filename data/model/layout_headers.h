#pragma once
// The layout headers of a data set as the PC keeps them: one line of
// upper-case hexadecimal text, two characters a byte, no line end.
//   byte 0   register file code of a record file (0 for a memory area)
//   byte 1   memory-area code of a block (0 for a record file)
//   byte 2-3 MaxRecords, first byte high
//   byte 4-6 carried unread (0)
//   byte 7   PartNumber, byte 8 PartCount
//   byte 9-  FieldWidths, sixteen of them

#include <string>

#include "data/model/register_files.h"

namespace register_model {

// The header (".fds") that the register sends with the data set. A memory
// area's header ends after byte 8: the register gives it no widths.
std::string RegisterHeaderHex(const FileLayout& layout, int partNumber = 1, int partCount = 1);

// The option header (".opt") with which the programming tool reads a memory
// area: the register's header followed by the widths of the lines it edits.
std::string OptionHeaderHex(const FileLayout& layout);

}  // namespace register_model
