#pragma once
// The text fields of the report files (SalesCsv): register texts written as
// quoted CSV fields, and the splitter with which the tool reads a line back.

#include <span>
#include <string>
#include <string_view>

namespace tallyview {

// EcrTextToCsv: register codes (hexadecimal text) as a quoted CSV field: the
// PC text (display table), every double quote doubled, between double
// quotes, its blanks kept; "" for a text of at most one byte.
std::string EcrTextToCsv(std::string_view registerHex);

// A text of the tool's own between double quotes, unchanged inside.
std::string Quoted(std::string_view text);

// GetQuotedCsvField: field n (from 1) of a report line: fields end at commas
// outside double quotes; the field keeps its quotes and doubled quotes, and
// loses the blanks around it; "" when the line has fewer fields.
std::string GetQuotedCsvField(int n, std::string_view line);
// The first fields.size() fields of a line as GetQuotedCsvField gives them,
// read in one pass, as views of the line.
void QuotedCsvFields(std::string_view line, std::span<std::string_view> fields);

// UnquoteCsvField: a text of two or more characters between double quotes
// loses them and each doubled quote inside becomes one; any other text comes
// back as it is.
std::string UnquoteCsvField(std::string_view text);

}  // namespace tallyview
