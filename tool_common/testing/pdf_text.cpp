#include "tool_common/testing/pdf_text.h"

#include "platform/files.h"
#include "platform/process.h"

namespace tool::testing {

namespace {

// Runs one of poppler's tools to its end; true when it succeeded.
bool RunPopplerTool(const std::string& program, const std::vector<std::string>& arguments) {
  auto process = platform::ChildProcess::Start(program, arguments);
  if (!process)
    return false;
  process->Wait();
  return process->ExitCode() == 0;
}

}  // namespace

std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf) {
  std::filesystem::path text = pdf;
  text += ".txt";
  if (!RunPopplerTool("pdftotext", {"-layout", pdf.string(), text.string()}))
    return std::nullopt;
  const auto content = platform::ReadWholeFile(text);
  std::filesystem::remove(text);
  if (!content)
    return std::nullopt;
  // pdftotext ends every page with a form feed.
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed = content->find('\f'); feed != std::string::npos;
       feed = content->find('\f', start)) {
    pages.push_back(content->substr(start, feed - start));
    start = feed + 1;
  }
  return pages;
}

std::optional<int> PdfColourPictures(const std::filesystem::path& pdf) {
  std::filesystem::path folder = pdf;
  folder += ".pictures";
  std::filesystem::create_directories(folder);
  std::optional<int> count;
  if (RunPopplerTool("pdfimages", {pdf.string(), (folder / "p").string()})) {
    // Colour pictures come out as PPM files, their soft masks as PGM.
    count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      count = *count + (entry.path().extension() == ".ppm" ? 1 : 0);
  }
  std::filesystem::remove_all(folder);
  return count;
}

}  // namespace tool::testing
