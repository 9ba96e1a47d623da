/*
 * Parses and builds a data set header: a fixed part (two flags, a big-endian record maximum, three
 * carried bytes, the part number and the part count) followed by field widths. It reads either
 * upper-case hex text or raw bytes, and writes the header back as hex. RecordSize, Fields and
 * IndexCountsRecords interpret the widths. Further helpers convert header hex to and from its
 * comma-grouped CSV form, derive each part's file name and turn bytes into hex.
 */
#include "portwire/forms/data_set_header.h"

#include <algorithm>
#include <cstdio>

#include "platform/hex.h"

namespace dataset {

namespace {

// The byte of the pair at text position 2*index, or -1 when the pair is
// missing or not upper-case hexadecimal.
int HexPairAt(std::string_view hex, std::size_t index) {
  // A pair with only its first digit present counts as missing: in "0A1", pair 1 gives -1.
  if (2 * index + 1 >= hex.size())
    return -1;
  const int high = UpperHexDigit(hex[2 * index]);
  const int low = UpperHexDigit(hex[2 * index + 1]);
  // Lower-case digits are refused, so "0a" reads as -1.
  return (high < 0 || low < 0) ? -1 : high * 16 + low;
}

DataSetHeader FromFixedBytes(const std::array<std::uint8_t, kFixedHeaderBytes>& b) {
  DataSetHeader header;
  header.WidthsFlag = b[0];
  header.RawFlag = b[1];
  // The bytes 01 2C give a MaxRecords of 300.
  header.MaxRecords = static_cast<std::uint16_t>(b[2] << 8 | b[3]);
  header.Carried = {b[4], b[5], b[6]};
  header.PartNumber = b[7];
  header.PartCount = b[8];
  return header;
}

}  // namespace

int UpperHexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

DataSetHeader DataSetHeader::FromHex(std::string_view hex) {
  const std::size_t byteCount = hex.size() / 2;
  std::array<std::uint8_t, kFixedHeaderBytes> fixed{};
  for (std::size_t i = 0; i < kFixedHeaderBytes && i < byteCount; ++i) {
    const int value = HexPairAt(hex, i);
    // A fixed byte whose pair is bad or missing reads as 0, so a short or damaged header still
    // yields a header, with zeros in its place.
    fixed[i] = static_cast<std::uint8_t>(value < 0 ? 0 : value);
  }
  DataSetHeader header = FromFixedBytes(fixed);
  if (byteCount > kFixedHeaderBytes) {
    // At most kMaxFieldWidths widths are kept. The first bad pair stops the parse and leaves the
    // remaining widths 0, which Fields skips and RecordSize adds as nothing.
    const std::size_t widths = std::min(byteCount - kFixedHeaderBytes, kMaxFieldWidths);
    header.FieldWidths.assign(widths, 0);
    for (std::size_t i = 0; i < widths; ++i) {
      const int value = HexPairAt(hex, kFixedHeaderBytes + i);
      if (value < 0)
        break;
      header.FieldWidths[i] = static_cast<std::uint8_t>(value);
    }
  }
  return header;
}

DataSetHeader DataSetHeader::FromBytes(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kFixedHeaderBytes> fixed{};
  for (std::size_t i = 0; i < kFixedHeaderBytes && i < bytes.size(); ++i)
    fixed[i] = bytes[i];
  DataSetHeader header = FromFixedBytes(fixed);
  if (bytes.size() > kFixedHeaderBytes) {
    const auto widths = bytes.subspan(kFixedHeaderBytes);
    header.FieldWidths.assign(widths.begin(),
                              widths.begin() + std::min(widths.size(), kMaxFieldWidths));
  }
  return header;
}

std::size_t DataSetHeader::RecordSize() const {
  // Anything that is not a record file counts in single bytes, which is why memory-area blocks
  // carry byte counts.
  if (!IsRecordFile())
    return 1;
  std::size_t size = 0;
  // A record file with no widths, or only zero widths, has size 0, which UnitsInBlock turns into
  // no units per block.
  for (const std::uint8_t width : FieldWidths)
    size += width;
  return size;
}

std::vector<std::uint8_t> DataSetHeader::Fields() const {
  if (!IsRecordFile())
    return {1};
  std::vector<std::uint8_t> fields;
  for (const std::uint8_t width : FieldWidths) {
    if (width != 0)
      fields.push_back(width);
  }
  return fields;
}

bool DataSetHeader::IndexCountsRecords() const {
  return IsRecordFile() && (FieldWidths.empty() || FieldWidths.front() == 0);
}

std::vector<std::uint8_t> DataSetHeader::ToBytes() const {
  // Every width is written, with no kMaxFieldWidths cap.
  std::vector<std::uint8_t> bytes(kFixedHeaderBytes + FieldWidths.size());
  bytes[0] = WidthsFlag;
  bytes[1] = RawFlag;
  bytes[2] = static_cast<std::uint8_t>(MaxRecords >> 8);
  bytes[3] = static_cast<std::uint8_t>(MaxRecords & 0xFF);
  std::copy(Carried.begin(), Carried.end(), bytes.begin() + 4);
  bytes[7] = PartNumber;
  bytes[8] = PartCount;
  std::copy(FieldWidths.begin(), FieldWidths.end(), bytes.begin() + kFixedHeaderBytes);
  return bytes;
}

std::string DataSetHeader::ToHex() const {
  return ToHexText(ToBytes());
}

std::string HeaderHexToCsv(std::string_view hex) {
  // The fixed part is grouped as 2, 2, 4, 2, 4, 2 and 2 characters, then each further byte on its
  // own: "01000000000000010128" becomes "01,00,0000,00,0000,01,01,28". A trailing odd character
  // forms a short last group.
  static constexpr std::size_t kGroups[] = {2, 2, 4, 2, 4, 2, 2};
  std::string csv;
  std::size_t at = 0;
  std::size_t group = 0;
  while (at < hex.size()) {
    const std::size_t width = group < std::size(kGroups) ? kGroups[group] : 2;
    if (!csv.empty())
      csv += ',';
    csv.append(hex.substr(at, width));
    at += width;
    ++group;
  }
  return csv;
}

std::string HeaderCsvToHex(std::string_view csv) {
  std::string hex;
  hex.reserve(csv.size());
  for (const char c : csv) {
    // Removing commas and line ends undoes HeaderHexToCsv; every other character, spaces included,
    // is kept.
    if (c != ',' && c != '\r' && c != '\n')
      hex += c;
  }
  return hex;
}

std::string PartPath(std::string_view dataPath, int partNumber) {
  std::string path(dataPath);
  // Part 0 and part 1 keep the caller's path unchanged.
  if (partNumber <= 1)
    return path;
  // Only a full stop in the file name counts, never one in a folder name; a
  // "\" that is the second byte of a double-byte character is no separator.
  std::size_t dot = std::string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    // A lead byte in these ranges skips the byte after it, so that byte is never taken as a
    // separator or a full stop.
    if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
      ++i;
    } else if (byte == '/' || byte == '\\') {
      dot = std::string::npos;
    } else if (byte == '.') {
      dot = i;
    }
  }
  // The extension is dropped and a three-digit part number added: "dir.v1/set.dat" part 2 gives
  // "dir.v1/set.002", and "dir/set" part 12 gives "dir/set.012".
  if (dot != std::string::npos)
    path.erase(dot);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%03d", partNumber);
  return path + suffix;
}

std::string ToHexText(std::span<const std::uint8_t> bytes) {
  // Each byte becomes two upper-case digits, the form UpperHexDigit accepts when the text is
  // parsed again.
  std::string hex(bytes.size() * 2, '0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    platform::PutUpperHexByte(bytes[i], &hex[2 * i]);
  return hex;
}

}  // namespace dataset
