#pragma once

#include <string>
#include <string_view>

namespace vorlin {

// GetCsvField: the n-th (from 1) comma-separated field of text, without the
// blanks around it; empty when text has fewer than n fields.
std::string GetCsvField(int n, std::string_view text);

}  // namespace vorlin
