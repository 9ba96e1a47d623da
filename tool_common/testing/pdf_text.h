#pragma once
// The text of a printed PDF, read back with pdftotext (poppler-utils) keeping
// the layout: one string per page, lines as printed.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tool::testing {

// The pages' texts (UTF-8); nullopt when pdftotext fails or is missing.
std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf);

}  // namespace tool::testing
