/*
 * Turns the first line of a data set's header file into a FileLayout and copies it into a file
 * entry. ReadLayoutHeader picks the header path through LayoutHeaderPath, reads at most 4096
 * characters with ReadDataChars and hands them to ParseLayoutHeader. ParseLayoutHeader checks the
 * hexadecimal text and upper-cases it before dataset::DataSetHeader::FromHex decodes it.
 * ApplyLayout then stores the parsed values, including the summed recordSize, in the entry.
 */
#include "vorlin/records/layout_header.h"

#include <string>

#include "platform/files.h"
#include "portwire/forms/data_set_header.h"
#include "vorlin/records/record_file.h"

namespace vorlin {
namespace {

// Characters 1 to 50: header bytes 0 to 24, the last of the sixteen widths.
constexpr std::size_t kCharsRead = 50;
// Characters 1 to 8: the two flags and the largest record count.
constexpr std::size_t kLeastChars = 8;
// Characters 9 to 16 (bytes 4 to 7) are not read.
constexpr std::size_t kSkippedFrom = 8;
// kSkippedTo is exclusive, so indices 8 to 15 escape the hex-digit check and reach FromHex
// unchanged, whatever they hold.
constexpr std::size_t kSkippedTo = 16;
// A header line is short; more than this is not read.
constexpr std::size_t kMostHeaderChars = 4096;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<FileLayout> ParseLayoutHeader(std::string_view line) {
  // Only the first line counts: the text is cut at the first CR or LF, so a 4096-character block
  // read from the file yields just its header line.
  line = line.substr(0, line.find_first_of("\r\n"));
  const std::string_view read = line.substr(0, kCharsRead);
  // Characters past 50 are dropped before the checks. A 7-character line fails the length check. A
  // 51-character line is cut to 50, which is even and passes.
  if (read.size() < kLeastChars || read.size() % 2 != 0)
    return std::nullopt;
  std::string upper(read);
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (i >= kSkippedFrom && i < kSkippedTo)
      continue;
    if (!IsHexDigit(upper[i]))
      return std::nullopt;
    // Upper-casing makes FromHex see one case of digit outside the skipped range.
    upper[i] = UpperAscii(upper[i]);
  }

  const dataset::DataSetHeader header = dataset::DataSetHeader::FromHex(upper);
  FileLayout layout;
  layout.widthsFlag = header.WidthsFlag;
  layout.rawFlag = header.RawFlag;
  layout.maxRecords = header.MaxRecords;
  layout.partCount = header.PartCount;
  // Copies as many widths as both arrays hold and sums them into recordSize, which starts at 0;
  // widths the header does not supply stay 0.
  for (std::size_t j = 0; j < layout.fieldWidths.size() && j < header.FieldWidths.size(); ++j) {
    layout.fieldWidths[j] = header.FieldWidths[j];
    layout.recordSize += layout.fieldWidths[j];
  }
  return layout;
}

std::optional<std::filesystem::path> LayoutHeaderPath(const std::filesystem::path& dataDir,
                                                      std::string_view name) {
  auto option = DataSetFilePath(dataDir, name, ".opt");
  // The .opt wins only when it is an existing file; the .fds path is returned without checking, so
  // a missing header shows up later as a read failure.
  if (option && platform::IsFile(*option))
    return option;
  return DataSetFilePath(dataDir, name, ".fds");
}

std::optional<FileLayout> ReadLayoutHeader(const std::filesystem::path& dataDir,
                                           std::string_view name) {
  const auto path = LayoutHeaderPath(dataDir, name);
  if (!path)
    return std::nullopt;
  // An empty file reads as an empty string, which ParseLayoutHeader refuses for being shorter than
  // 8 characters.
  const auto text = ReadDataChars(*path, 0, kMostHeaderChars);
  if (!text)
    return std::nullopt;
  return ParseLayoutHeader(*text);
}

void ApplyLayout(FileEntry& file, const FileLayout& layout) {
  file.widthsFlag = layout.widthsFlag;
  file.rawFlag = layout.rawFlag;
  file.maxRecords = layout.maxRecords;
  file.partCount = layout.partCount;
  file.fieldWidths = layout.fieldWidths;
  file.recordSize = layout.recordSize;
}

}  // namespace vorlin
