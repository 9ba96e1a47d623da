#pragma once
// The layout header of a data set (its ".fds" file): which register file the
// data files hold, how many parts the set has and the field widths of one
// record. On the PC it is one line of upper-case hexadecimal text; on the TCP
// link it travels as bytes. Shared by the communication library, the tools
// and the SD-card exchange, so it depends on nothing but the standard library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dataset {

inline constexpr std::size_t kFixedHeaderBytes = 9;  // bytes 0-8, before the widths
inline constexpr std::size_t kMaxFieldWidths = 80;
inline constexpr std::size_t kMaxHeaderBytes = kFixedHeaderBytes + kMaxFieldWidths;  // 89

struct DataSetHeader {
  // Byte 0: register file code of a record file; zero for a memory area (one block of bytes).
  std::uint8_t WidthsFlag = 0;
  // Byte 1: memory-area code; non-zero means received data are never split into fields.
  std::uint8_t RawFlag = 0;
  // Bytes 2-3, first byte high: carried, the library does not use it.
  std::uint16_t MaxRecords = 0;
  // Bytes 4-6: carried unread.
  std::array<std::uint8_t, 3> Carried{};
  // Byte 7: the data file this header travels with (1 for "<base>.dat").
  std::uint8_t PartNumber = 0;
  // Byte 8: number of data files in the set.
  std::uint8_t PartCount = 0;
  // Bytes 9 on, at most 80; a zero width is no field. Widths after an
  // unreadable pair of the text form are kept as 0.
  std::vector<std::uint8_t> FieldWidths;

  // Parses the hexadecimal text form. A pair that is not two of
  // "0123456789ABCDEF" reads as 0 (lower-case letters too); in the widths the
  // first such pair ends them. Missing bytes read as 0; widths beyond 80 are
  // not kept.
  static DataSetHeader FromHex(std::string_view hex);
  // Parses the byte form (the TCP link).
  static DataSetHeader FromBytes(std::span<const std::uint8_t> bytes);

  // Bytes of one record: the sum of the widths, 1 for a memory area.
  std::size_t RecordSize() const;
  // The fields of one CSV line, which together make RecordSize(): a record
  // file's non-zero widths in order; a memory area's one byte, whatever
  // widths its header still lists.
  std::vector<std::uint8_t> Fields() const;
  bool IsRecordFile() const { return WidthsFlag != 0; }
  // True when block indexes count records from 1 (a record file whose first
  // width is zero); otherwise a record file's index stays 0.
  bool IndexCountsRecords() const;

  // The header's bytes: the nine fixed bytes and the widths kept.
  std::vector<std::uint8_t> ToBytes() const;
  // The upper-case hexadecimal text form of ToBytes().
  std::string ToHex() const;

  bool operator==(const DataSetHeader&) const = default;
};

// The CSV form of a header file: the hex text in groups of 2, 2, 4, 2, 4, 2, 2
// characters (bytes 0, 1, 2-3, 4, 5-6, 7, 8), then 2 per width, "," between
// groups, no line end. A shorter text gives the groups it holds.
std::string HeaderHexToCsv(std::string_view hex);
// The hex text of a CSV header: every ",", CR and LF removed.
std::string HeaderCsvToHex(std::string_view csv);

// The path of data-file part n of a set whose first data file is dataPath:
// parts 0 and 1 are dataPath itself; for n above 1 the extension of the last
// path component is replaced by ".%03d" (appended when the name has none).
std::string PartPath(std::string_view dataPath, int partNumber);

// Upper-case hexadecimal text of bytes, two characters a byte.
std::string ToHexText(std::span<const std::uint8_t> bytes);
// The value of one upper-case hexadecimal digit, or -1.
int UpperHexDigit(char c);

}  // namespace dataset
