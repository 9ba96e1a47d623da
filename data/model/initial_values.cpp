/*
 * Turns the UTF-8 initial-value tables into records of a file layout, and those records into
 * hexadecimal data-set text. ParseInitialTable splits the text into content lines with
 * ContentLines and each line into cells with SplitCsvLine. TableReader::Set then converts each
 * cell to code page 932 or to a stored number and writes it into a RecordText. The first failure
 * ends parsing and comes back as a single error text naming the source, the line and the field.
 * ToDataSetText takes a parsed table and joins the layout's header hex with each record's hex in
 * table order.
 */
#include "data/model/initial_values.h"

#include <limits>

#include "data/model/layout_headers.h"
#include "platform/cp932.h"

namespace register_model {
namespace {

// Strips blanks and tabs at both ends; a text of only blanks gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

struct SourceLine {
  int number;
  std::string_view text;
};

// Line numbers count every physical line, skipped ones included, so error messages point at the
// line a person sees in the file. A final newline ends the loop without adding an empty line.
std::vector<SourceLine> ContentLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    // A line whose first non-blank character is "#" is a comment, even when it is indented.
    if (Trim(line).empty() || Trim(line).front() == '#')
      continue;
    lines.push_back({number, line});
  }
  return lines;
}

class TableReader {
 public:
  TableReader(const FileLayout& layout, std::string_view sourceName)
      : layout_(layout), source_(sourceName) {}

  // Builds "<source> line <n>, field <f>: <message>", leaving out the field part when no field is
  // given.
  std::string Error(int line, std::string_view field, std::string_view message) const {
    std::string text = std::string(source_) + " line " + std::to_string(line);
    if (!field.empty())
      text += ", field " + std::string(field);
    return text + ": " + std::string(message);
  }

  // Sets one cell; an error text or nullopt.
  std::optional<std::string> Set(RecordText& record, int line, std::string_view fieldName,
                                 std::string_view cell) const {
    // The same unknown-field check guards memory-area tables, whose field names come from the
    // cells rather than from a header.
    const RegisterField* field = layout_.Field(fieldName);
    if (!field)
      return Error(line, fieldName, "the file has no such field");
    if (field->codec == Codec::kText) {
      const std::optional<std::string> cp932 = platform::Utf8ToCp932(cell);
      if (!cp932)
        return Error(line, fieldName, "the text holds a character code page 932 cannot carry");
      if (auto problem = record.SetText(fieldName, *cp932))
        return Error(line, fieldName, *problem);
      return std::nullopt;
    }
    // Numbers are scaled by the field's own decimals, so "1.5" in a field with two decimals is
    // stored as 150.
    const std::optional<int64_t> value = ParseStoredNumber(cell, field->decimals);
    if (!value) {
      return Error(line, fieldName,
                   "\"" + std::string(cell) + "\" is not a number with at most " +
                       std::to_string(field->decimals) + " decimals");
    }
    if (auto problem = record.SetNumber(fieldName, *value))
      return Error(line, fieldName, *problem);
    return std::nullopt;
  }

 private:
  const FileLayout& layout_;
  std::string_view source_;
};

}  // namespace

// Example: a, "b ""c"" ",d gives the cells a, b "c" (keeping its trailing blank) and d. A trailing
// comma adds one empty cell, and an empty line gives one empty cell.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
      ++i;
    std::string cell;
    if (i < line.size() && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        cell += line[i++];
      }
      if (!closed)
        return std::nullopt;
      // Every character between the closing quote and the next comma is dropped, not only blanks.
      while (i < line.size() && line[i] != ',')
        ++i;  // blanks after the closing quote
    } else {
      const auto end = line.find(',', i);
      cell = std::string(Trim(line.substr(i, end == std::string_view::npos ? end : end - i)));
      i = end == std::string_view::npos ? line.size() : end;
    }
    cells.push_back(std::move(cell));
    // Stopping here only when the end is reached, and not when a comma was just consumed, lets
    // "a," yield a second, empty cell.
    if (i >= line.size())
      break;
    ++i;  // the comma
  }
  return cells;
}

// Example with decimals 2: "12.5" reads the digits as 125, and the loop at the end scales it once
// more to 1250. "1.234" fails on its third decimal. A lone sign or point has no digit and fails.
std::optional<int64_t> ParseStoredNumber(std::string_view text, int decimals) {
  text = Trim(text);
  if (text.empty())
    return 0;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int64_t value = 0;
  int fraction = -1;  // digits after the point, -1 before it
  bool anyDigit = false;
  for (const char c : text) {
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (c < '0' || c > '9')
      return std::nullopt;
    if (fraction >= 0 && ++fraction > decimals)
      return std::nullopt;
    // The bound keeps one further digit, times ten, well inside int64_t.
    if (value > std::numeric_limits<int64_t>::max() / 100)
      return std::nullopt;
    value = value * 10 + (c - '0');
    anyDigit = true;
  }
  if (!anyDigit)
    return std::nullopt;
  for (int i = fraction < 0 ? 0 : fraction; i < decimals; ++i)
    value *= 10;
  return negative ? -value : value;
}

InitialTableResult ParseInitialTable(const FileLayout& layout, std::string_view utf8,
                                     std::string_view sourceName) {
  const TableReader reader(layout, sourceName);
  const std::vector<SourceLine> lines = ContentLines(utf8);
  if (lines.empty())
    return {std::nullopt, reader.Error(1, {}, "the table has no header line")};
  const auto header = SplitCsvLine(lines.front().text);
  if (!header)
    return {std::nullopt, reader.Error(lines.front().number, {}, "a quote is not closed")};

  InitialTable table{&layout, {}};
  if (layout.kind == FileKind::kBlock) {
    // The header cells are already trimmed, so " field , value " also matches.
    if (*header != std::vector<std::string>{"field", "value"})
      return {std::nullopt, reader.Error(lines.front().number, {}, "expected \"field,value\"")};
    RecordText record(layout);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto cells = SplitCsvLine(lines[i].text);
      if (!cells || cells->size() != 2)
        return {std::nullopt, reader.Error(lines[i].number, {}, "expected a field and a value")};
      if (auto problem = reader.Set(record, lines[i].number, (*cells)[0], (*cells)[1]))
        return {std::nullopt, *problem};
    }
    // A memory area is always one record, and fields with no line keep their initial state.
    table.records.push_back(std::move(record));
    return {std::move(table), {}};
  }

  // All header names are checked before any data line, so a misspelt column fails even when the
  // table has no records.
  for (const std::string& name : *header) {
    if (!layout.Field(name))
      return {std::nullopt, reader.Error(lines.front().number, name, "the file has no such field")};
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int lineNumber = lines[i].number;
    const auto cells = SplitCsvLine(lines[i].text);
    if (!cells || cells->size() != header->size()) {
      return {std::nullopt, reader.Error(lineNumber, {},
                                         "expected " + std::to_string(header->size()) + " cells")};
    }
    RecordText record(layout);
    for (std::size_t c = 0; c < cells->size(); ++c) {
      if (auto problem = reader.Set(record, lineNumber, (*header)[c], (*cells)[c]))
        return {std::nullopt, *problem};
    }
    // Each key is compared only with the previous record's key, which is enough to reject both
    // descending order and repeated keys.
    if (!layout.keyField.empty() && !table.records.empty() &&
        record.Number(layout.keyField) <= table.records.back().Number(layout.keyField)) {
      return {std::nullopt,
              reader.Error(lineNumber, layout.keyField,
                           "records must stand in ascending order of their key, without doubles")};
    }
    table.records.push_back(std::move(record));
  }
  // The size limit is checked once after all lines, and its error names the last content line.
  if (table.records.size() > layout.maxRecords) {
    return {std::nullopt, reader.Error(lines.back().number, {},
                                       "more records than the file holds (" +
                                           std::to_string(layout.maxRecords) + ")")};
  }
  return {std::move(table), {}};
}

DataSetText ToDataSetText(const InitialTable& table) {
  DataSetText text;
  // table.layout must be set, as ParseInitialTable always does.
  text.header = RegisterHeaderHex(*table.layout);
  for (const RecordText& record : table.records)
    text.data += record.hex();
  return text;
}

}  // namespace register_model
