/*
 * Runs poppler's pdftotext and pdfimages as child processes that write beside the PDF. Their
 * output is read and then removed again. PdfPages splits the layout text at form feeds.
 * PdfWordBoxes scans the -bbox output tag by tag, opening a page at each page element and adding
 * the words that follow it. PdfColourPictures counts the PPM files that pdfimages extracts into a
 * scratch folder.
 */
#include "tool_common/testing/pdf_text.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/process.h"

namespace tool::testing {

namespace {

// Runs one of poppler's tools to its end; true when it succeeded.
bool RunPopplerTool(const std::string& program, const std::vector<std::string>& arguments) {
  // A program that cannot be started counts as a failure, like a nonzero exit code.
  auto process = platform::ChildProcess::Start(program, arguments);
  if (!process)
    return false;
  process->Wait();
  return process->ExitCode() == 0;
}

// What pdftotext writes for the PDF with option, read from a file beside it
// with that ending (removed again); nullopt when it fails.
std::optional<std::string> PdfToText(const std::filesystem::path& pdf, const std::string& option,
                                     std::string_view ending) {
  std::filesystem::path output = pdf;
  output += ending;
  if (!RunPopplerTool("pdftotext", {option, pdf.string(), output.string()}))
    return std::nullopt;
  auto content = platform::ReadWholeFile(output);
  // The output file is removed even when reading it failed.
  std::filesystem::remove(output);
  return content;
}

}  // namespace

std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf) {
  const auto content = PdfToText(pdf, "-layout", ".txt");
  if (!content)
    return std::nullopt;
  // pdftotext ends every page with a form feed.
  std::vector<std::string> pages;
  std::size_t start = 0;
  // Text after the last form feed is dropped, so "A\fB\f" gives {"A", "B"}, and a text without any
  // feed gives no pages.
  for (std::size_t feed = content->find('\f'); feed != std::string::npos;
       feed = content->find('\f', start)) {
    pages.push_back(content->substr(start, feed - start));
    start = feed + 1;
  }
  return pages;
}

namespace {

// The value of attribute name in an element's text; 0 when it is missing.
double Attribute(std::string_view element, std::string_view name) {
  // The leading blank keeps a name from matching the tail of a longer one; "width" looks for `
  // width="`.
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = element.find(key);
  if (at == std::string_view::npos)
    return 0;
  const std::string_view value = element.substr(at + key.size());
  double number = 0;
  // from_chars stops at the closing quote; on a parse failure the number stays 0.
  std::from_chars(value.data(), value.data() + value.size(), number);
  return number;
}

// pdftotext's XML escapes undone.
std::string Unescaped(std::string_view text) {
  static const std::pair<std::string_view, char> kEntities[] = {{"&amp;", '&'},   {"&lt;", '<'},
                                                                {"&gt;", '>'},    {"&quot;", '"'},
                                                                {"&apos;", '\''}, {"&#39;", '\''}};
  std::string plain;
  // This is a single pass that checks the entities in table order, so "&amp;lt;" becomes "&lt;",
  // not "<".
  for (std::size_t at = 0; at < text.size();) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.substr(at, entity.size()) == entity) {
        plain += c;
        at += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced)
      plain += text[at++];
  }
  return plain;
}

}  // namespace

std::optional<std::vector<PdfWordPage>> PdfWordBoxes(const std::filesystem::path& pdf) {
  const auto content = PdfToText(pdf, "-bbox", ".bbox.html");
  if (!content)
    return std::nullopt;
  std::vector<PdfWordPage> pages;
  const std::string_view text = *content;
  // Each "<" starts an element that runs to the next ">"; closing tags and other elements are
  // skipped.
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos)
      break;
    const std::string_view element = text.substr(at, end - at);
    if (element.starts_with("<page ")) {
      pages.push_back({Attribute(element, "width"), Attribute(element, "height"), {}});
    } else if (element.starts_with("<word ") && !pages.empty()) {
      const std::size_t close = text.find("</word>", end);
      if (close == std::string_view::npos)
        break;
      // The word's text is what lies between its start tag and "</word>".
      pages.back().words.push_back({Unescaped(text.substr(end + 1, close - end - 1)),
                                    Attribute(element, "xMin"), Attribute(element, "yMin"),
                                    Attribute(element, "xMax"), Attribute(element, "yMax")});
    }
  }
  return pages;
}

int Occurrences(std::string_view text, std::string_view word) {
  int count = 0;
  // The search restarts one byte after each match, so overlapping matches count: "aa" occurs twice
  // in "aaa".
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
    ++count;
  return count;
}

std::optional<int> PdfColourPictures(const std::filesystem::path& pdf) {
  std::filesystem::path folder = pdf;
  folder += ".pictures";
  // pdfimages writes files named with the prefix "p" into this folder, so the folder must exist
  // first.
  std::filesystem::create_directories(folder);
  std::optional<int> count;
  if (RunPopplerTool("pdfimages", {pdf.string(), (folder / "p").string()})) {
    // Colour pictures come out as PPM files, their soft masks as PGM.
    count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      count = *count + (entry.path().extension() == ".ppm" ? 1 : 0);
  }
  // The folder is removed whether or not pdfimages succeeded.
  std::filesystem::remove_all(folder);
  return count;
}

}  // namespace tool::testing
