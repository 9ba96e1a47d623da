#pragma once
// The text of a printed PDF, read back with pdftotext (poppler-utils) keeping
// the layout: one string per page, lines as printed; and its pictures.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tool::testing {

// The pages' texts (UTF-8); nullopt when pdftotext fails or is missing.
std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf);

// How often word stands in a page's text (or any text).
int Occurrences(std::string_view text, std::string_view word);

// A word of a printed page as pdftotext finds it, with its box in points
// from the page's top left corner.
struct PdfWord {
  std::string text;  // UTF-8
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

struct PdfWordPage {
  double width = 0;  // points
  double height = 0;
  std::vector<PdfWord> words;  // in pdftotext's reading order
};

// The words of every page with their boxes (pdftotext -bbox); nullopt when
// pdftotext fails or is missing.
std::optional<std::vector<PdfWordPage>> PdfWordBoxes(const std::filesystem::path& pdf);

// The colour pictures of a printed PDF, read back with pdfimages (their masks
// not counted); nullopt when pdfimages fails or is missing.
std::optional<int> PdfColourPictures(const std::filesystem::path& pdf);

}  // namespace tool::testing
