/*
 * Builds and reads the quoted text fields of the report files. Register texts become quoted fields
 * with every quote doubled. Lines are split at commas outside quotes by FieldEnd, which both
 * GetQuotedCsvField and QuotedCsvFields use.
 */
#include "tallyview/core/csv_fields.h"

#include <vector>

#include "fieldkit/fieldkit.h"

namespace tallyview {

namespace {

constexpr int32_t kDisplayTable = 1;

// The position of the comma that closes the field starting at start, or npos.
std::size_t FieldEnd(std::string_view line, std::size_t start) {
  // An unquoted field, or a start past the line, ends at the next comma. In the quoted line
  // "a""b",x the doubled quote at index 2 is skipped and the comma at 6 is returned.
  if (start >= line.size() || line[start] != '"')
    return line.find(',', start);
  std::size_t at = start + 1;
  while (true) {
    const std::size_t quote = line.find('"', at);
    // A quote at the very end closes the last field, so npos means the field runs to the line's
    // end.
    if (quote == std::string_view::npos || quote + 1 >= line.size())
      return std::string_view::npos;
    if (line[quote + 1] == '"') {
      at = quote + 2;
    } else if (line[quote + 1] == ',') {
      return quote + 1;
    } else {
      // A quote the tool never writes: the field runs on to the next comma.
      return line.find(',', quote + 1);
    }
  }
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string EcrTextToCsv(std::string_view registerHex) {
  if (registerHex.size() <= 2)
    return {};
  const std::string hex(registerHex);
  // One PC character per register byte (two hex digits), plus a zeroed terminator; the copy below
  // stops at the first NUL.
  std::vector<char> pc(hex.size() / 2 + 1, '\0');
  XchgStrECRtoPC(hex.c_str(), pc.data(), kDisplayTable);
  std::string field = "\"";
  for (const char* c = pc.data(); *c != '\0'; ++c) {
    field += *c;
    if (*c == '"')
      field += '"';
  }
  return field + "\"";
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string GetQuotedCsvField(int n, std::string_view line) {
  std::size_t start = 0;
  for (int i = 1; i <= n; ++i) {
    const std::size_t end = FieldEnd(line, start);
    if (i == n) {
      // The last field wanted needs no closing comma; for n below 1 the loop does not run and the
      // result is empty.
      const std::size_t stop = end == std::string_view::npos ? line.size() : end;
      return std::string(TrimBlanks(line.substr(start, stop - start)));
    }
    if (end == std::string_view::npos)
      return {};
    start = end + 1;
  }
  return {};
}

void QuotedCsvFields(std::string_view line, std::span<std::string_view> fields) {
  std::size_t start = 0;
  bool ended = false;
  for (std::string_view& field : fields) {
    if (ended) {
      field = {};
      continue;
    }
    const std::size_t end = FieldEnd(line, start);
    const std::size_t stop = end == std::string_view::npos ? line.size() : end;
    field = TrimBlanks(line.substr(start, stop - start));
    // Once the line has ended, every remaining view is set empty, so start's wrap past npos is
    // never used.
    ended = end == std::string_view::npos;
    start = end + 1;
  }
}

std::string UnquoteCsvField(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"')
    return std::string(text);
  const std::string_view inner = text.substr(1, text.size() - 2);
  std::string unquoted;
  unquoted.reserve(inner.size());
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // Only a pair of quotes is folded: "a""b" gives a"b, while a lone inner quote stays.
    unquoted.push_back(inner[i]);
    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"')
      ++i;
  }
  return unquoted;
}

}  // namespace tallyview
