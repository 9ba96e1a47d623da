#pragma once
// The text of a printed PDF, read back with pdftotext (poppler-utils) keeping
// the layout: one string per page, lines as printed; and its pictures.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tool::testing {

// The pages' texts (UTF-8); nullopt when pdftotext fails or is missing.
std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf);

// The colour pictures of a printed PDF, read back with pdfimages (their masks
// not counted); nullopt when pdfimages fails or is missing.
std::optional<int> PdfColourPictures(const std::filesystem::path& pdf);

}  // namespace tool::testing
