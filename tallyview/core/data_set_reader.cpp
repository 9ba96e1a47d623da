/*
 * Checks and reads the hexadecimal data sets a register delivers. The first line of the layout
 * header gives sixteen two-digit widths; their sum is the record size in bytes, and each byte
 * takes two characters of data. FirstFileNotWhole checks the header, then the .dat file, then the
 * numbered parts in turn. DataSetRecords cuts one data file into records. Each SalesRecord passes
 * its text and a field's byte offset to the register data library's decoders.
 */
#include "tallyview/core/data_set_reader.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/hex.h"
#include "tallyview/core/text_lines.h"

namespace tallyview {

namespace {

// Where the widths begin in a header line: byte 9, character 19 counted from 1.
constexpr std::size_t kWidthsStart = 18;
// The most parts a data set has (.002 to .255).
constexpr int kMostParts = 255;

// Leading hexadecimal digits of text as a number; 0 when there are none.
unsigned LeadingHex(std::string_view text) {
  // Stops at the first character that is not a hex digit: "0A" gives 10, "G1" gives 0.
  unsigned value = 0;
  for (const char c : text) {
    const int digit = platform::HexDigitValue(c);
    if (digit < 0)
      break;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

bool IsHexText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return platform::HexDigitValue(c) >= 0; });
}

// A data file of whole units: hexadecimal text, not empty, a whole number of
// units of unitChars characters.
bool HoldsWholeUnits(const std::filesystem::path& file, std::size_t unitChars) {
  const std::optional<std::string> data = platform::ReadWholeFile(file);
  // An empty file is not whole, even though its size divides evenly.
  return data && !data->empty() && data->size() % unitChars == 0 && IsHexText(*data);
}

std::string PartExtension(int number) {
  char text[8];
  // Part 2 gives ".002".
  std::snprintf(text, sizeof text, ".%03d", number);
  return text;
}

}  // namespace

int FieldLayout::FieldOffset(int block, int extra) const {
  int offset = extra;
  // Blocks past the sixteenth add nothing more: widths 4 and 6, with block 2 and extra 3, give
  // offset 13.
  for (int b = 0; b < block && b < kLayoutBlocks; ++b)
    offset += widths[static_cast<std::size_t>(b)];
  return offset;
}

FieldLayout ParseFieldLayout(std::string_view headerLine) {
  FieldLayout layout;
  for (int b = 0; b < kLayoutBlocks; ++b) {
    const std::size_t at = kWidthsStart + 2 * static_cast<std::size_t>(b);
    // A line too short for a block gives that block width 0; a substr at the very end may hold a
    // single digit.
    const std::string_view width = at < headerLine.size() ? headerLine.substr(at, 2) : "";
    layout.widths[static_cast<std::size_t>(b)] = static_cast<int>(LeadingHex(width));
    layout.recordSize += layout.widths[static_cast<std::size_t>(b)];
  }
  return layout;
}

std::optional<FieldLayout> ReadFieldLayout(std::string_view base,
                                           const std::filesystem::path& folder) {
  const std::optional<std::string> line = ReadFirstLine(folder / (std::string(base) + ".fds"));
  if (!line)
    return std::nullopt;
  return ParseFieldLayout(*line);
}

std::optional<std::filesystem::path> FirstFileNotWhole(std::string_view base,
                                                       const std::filesystem::path& folder) {
  const std::string name(base);
  const std::filesystem::path headerFile = folder / (name + ".fds");
  const std::optional<std::string> header = ReadFirstLine(headerFile);
  // A header of exactly 18 characters passes this check but gives all widths 0, so a record file
  // is then refused below.
  if (!header || header->size() < kWidthsStart || header->size() % 2 != 0 || !IsHexText(*header))
    return headerFile;
  // A first byte of 00 marks a memory area, read in units of one byte (two characters).
  const bool records = header->compare(0, 2, "00") != 0;
  const int recordSize = records ? ParseFieldLayout(*header).recordSize : 1;
  if (recordSize <= 0)
    return headerFile;
  const std::size_t unitChars = 2 * static_cast<std::size_t>(recordSize);
  if (const std::filesystem::path data = folder / (name + ".dat");
      !HoldsWholeUnits(data, unitChars))
    return data;
  for (int part = 2; part <= kMostParts; ++part) {
    const std::filesystem::path file = folder / (name + PartExtension(part));
    // The first missing part ends the set; parts after a gap are not checked.
    if (!platform::IsFile(file))
      break;
    if (!HoldsWholeUnits(file, unitChars))
      return file;
  }
  return std::nullopt;
}

bool DataSetIsWhole(std::string_view base, const std::filesystem::path& folder) {
  return !FirstFileNotWhole(base, folder);
}

int32_t SalesRecord::Pack(int block, int extra, int bytes) const {
  return GetPackData(hex_.c_str(), layout_->FieldOffset(block, extra), bytes);
}

int32_t SalesRecord::PSign(int block, int extra, int bytes) const {
  return GetPSignData(hex_.c_str(), layout_->FieldOffset(block, extra), bytes);
}

int32_t SalesRecord::Bits(int block, int extra, const char* bitList) const {
  return GetBinData(hex_.c_str(), layout_->FieldOffset(block, extra), bitList);
}

std::string SalesRecord::Text(int block, int extra, int bytes) const {
  if (bytes <= 0)
    return {};
  std::vector<char> out(2 * static_cast<std::size_t>(bytes) + 1, '\0');
  GetTextData(hex_.c_str(), layout_->FieldOffset(block, extra), bytes, out.data());
  // Two characters per byte plus a zeroed terminator; the string ends at the first NUL.
  return std::string(out.data());
}

int16_t SalesRecord::SignedHex16(int block, int extra) const {
  // Up to four hex digits cast through 16 bits: "FFFE" is 65534, which becomes -2.
  return static_cast<int16_t>(static_cast<uint16_t>(LeadingHex(Text(block, extra, 2))));
}

DataSetRecords::DataSetRecords(FieldLayout layout, std::string data)
    : layout_(layout), data_(std::move(data)) {
  const std::size_t recordChars = 2 * static_cast<std::size_t>(layout_.recordSize);
  // A trailing partial record is dropped: 25 characters with a record size of 4 bytes give 3
  // records.
  count_ = recordChars == 0 ? 0 : data_.size() / recordChars;
}

std::optional<DataSetRecords> DataSetRecords::Open(std::string_view base,
                                                   const std::filesystem::path& folder) {
  return OpenFile(base, folder, folder / (std::string(base) + ".dat"));
}

std::optional<DataSetRecords> DataSetRecords::OpenFile(std::string_view base,
                                                       const std::filesystem::path& folder,
                                                       const std::filesystem::path& dataFile) {
  std::optional<std::string> data = platform::ReadWholeFile(dataFile);
  if (!data)
    return std::nullopt;
  // A header that cannot be read gives the all-zero layout and so no records; only an unreadable
  // data file gives nullopt.
  return DataSetRecords(ReadFieldLayout(base, folder).value_or(FieldLayout{}), std::move(*data));
}

SalesRecord DataSetRecords::Record(std::size_t n) const {
  if (n >= count_)
    return SalesRecord(layout_, std::string());
  const std::size_t recordChars = 2 * static_cast<std::size_t>(layout_.recordSize);
  // The record points at this object's layout, so it must not outlive the DataSetRecords it came
  // from.
  return SalesRecord(layout_, data_.substr(n * recordChars, recordChars));
}

}  // namespace tallyview
