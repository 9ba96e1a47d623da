/*
 * Renders one PDF page to a grey PGM file beside the PDF with pdftoppm, parses the binary PGM in
 * memory and removes the file. The parser accepts only the header form pdftoppm writes for 8-bit
 * grey images.
 */
#include "tool_common/testing/pdf_image.h"

#include <cctype>
#include <string>

#include "platform/files.h"
#include "platform/process.h"

namespace tool::testing {

namespace {

// The header of a binary PGM file: "P5", width, height and the largest
// value, each after blanks; the pixels follow one blank after it.
std::optional<GreyImage> ReadPgm(const std::string& file) {
  std::size_t at = 0;
  const auto number = [&]() -> std::optional<long> {
    while (at < file.size() && std::isspace(static_cast<unsigned char>(file[at])))
      ++at;
    std::size_t end = at;
    while (end < file.size() && std::isdigit(static_cast<unsigned char>(file[end])))
      ++end;
    // A number must have at least one digit. At most nine digits keeps stol within any long.
    if (end == at || end - at > 9)
      return std::nullopt;
    const long value = std::stol(file.substr(at, end - at));
    at = end;
    return value;
  };
  if (!file.starts_with("P5"))
    return std::nullopt;
  at = 2;
  const auto width = number();
  const auto height = number();
  const auto largest = number();
  // Only a largest value of 255 is taken, since each pixel is then one byte.
  if (!width || !height || largest != 255 || *width <= 0 || *height <= 0)
    return std::nullopt;
  // Exactly one blank is skipped: the first pixel byte may itself have a blank's value.
  ++at;
  const auto size = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height);
  // The pixel bytes must fill the image exactly; a 4 by 3 image needs 12 bytes after the header.
  if (file.size() < at || file.size() - at != size)
    return std::nullopt;
  GreyImage image;
  image.width = static_cast<int>(*width);
  image.height = static_cast<int>(*height);
  image.pixels.assign(file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
  return image;
}

}  // namespace

std::optional<GreyImage> PdfPageImage(const std::filesystem::path& pdf, int page, int dotsPerInch) {
  std::filesystem::path stem = pdf;
  // The output is named "x.pdf.page"; with -singlefile, pdftoppm writes "x.pdf.page.pgm" with no
  // page number suffix.
  stem += ".page";
  const std::string number = std::to_string(page);
  auto process = platform::ChildProcess::Start(
      "pdftoppm", {"-gray", "-aa", "no", "-aaVector", "no", "-r", std::to_string(dotsPerInch), "-f",
                   number, "-l", number, "-singlefile", pdf.string(), stem.string()});
  if (!process)
    return std::nullopt;
  process->Wait();
  std::filesystem::path file = stem;
  file += ".pgm";
  std::optional<GreyImage> image;
  if (process->ExitCode() == 0) {
    if (const auto content = platform::ReadWholeFile(file))
      image = ReadPgm(*content);
  }
  // The file is removed whether or not reading succeeded.
  std::filesystem::remove(file);
  return image;
}

}  // namespace tool::testing
