#pragma once
// What pdfinfo (poppler-utils) tells of a printed PDF: its page count and
// the size of its first page.

#include <filesystem>
#include <optional>

namespace tool::testing {

struct PdfInfo {
  int pages = 0;
  double widthPoints = 0;  // of the first page, in 1/72 inch
  double heightPoints = 0;
};

// Nullopt when pdfinfo fails or is missing.
std::optional<PdfInfo> ReadPdfInfo(const std::filesystem::path& pdf);

}  // namespace tool::testing
