#pragma once
// The initial values that ship with the programming tool, written as UTF-8
// tables (data/initial/<file>.csv) and turned into data sets here.
//
// A record file's table: a first line naming model fields, then one line per
// record in ascending order of the file's key. A memory area's table: the first
// line "field,value", then one line per field. Cells are comma-separated; a
// cell in double quotes keeps its blanks and commas ("" is one quote); other
// cells are trimmed. Numbers are decimal, with at most the field's decimals; an
// empty cell or a field left out is 0 (blanks for text). Empty lines and lines
// beginning with "#" are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/record_text.h"
#include "data/model/register_files.h"

namespace register_model {

struct InitialTable {
  const FileLayout* layout = nullptr;
  std::vector<RecordText> records;
};

struct InitialTableResult {
  std::optional<InitialTable> table;
  std::string error;  // names the source, the line and the field
};

InitialTableResult ParseInitialTable(const FileLayout& layout, std::string_view utf8,
                                     std::string_view sourceName);

// The data set's header (".fds") and first data file (".dat") as hexadecimal text.
struct DataSetText {
  std::string header;
  std::string data;
};
DataSetText ToDataSetText(const InitialTable& table);

// One line of a table split into cells; nullopt when a quote is not closed.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line);

// A decimal number in stored units (times 10 to the power decimals); nullopt
// when the text is not a number or has more decimals.
std::optional<int64_t> ParseStoredNumber(std::string_view text, int decimals);

}  // namespace register_model
