#pragma once
// The sales tool's reading of a register data set record by record: the
// field widths of its layout header (<base>.fds) split its data file into
// records of hexadecimal text, whose fields are read with the register data
// library's codecs.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyview {

inline constexpr int kLayoutBlocks = 16;

// FieldLayout: the sixteen field widths of a layout header and their sum.
struct FieldLayout {
  std::array<int, kLayoutBlocks> widths{};
  int recordSize = 0;

  // FieldOffset: the byte index of a field, the sum of the widths before its
  // block (at most the sixteen) plus the extra offset.
  int FieldOffset(int block, int extra) const;
};

// ReadFieldLayout: the layout of <folder><base>.fds (the widths at characters
// 19 to 50 of its first line, each two hexadecimal characters); nullopt when
// the file cannot be read. Widths the line is too short for are 0.
std::optional<FieldLayout> ReadFieldLayout(std::string_view base,
                                           const std::filesystem::path& folder);
// The layout of a header line.
FieldLayout ParseFieldLayout(std::string_view headerLine);

// Whether a fetched data set can be read whole: the first line of
// <folder><base>.fds holds at least the header's nine fixed bytes, all in
// hexadecimal, and for a record file (a non-zero first byte) field widths
// that add up to a record; <base>.dat and each further part (<base>.002 ...)
// hold hexadecimal text of whole records of that size, at least one (a
// memory area: at least one byte).
bool DataSetIsWhole(std::string_view base, const std::filesystem::path& folder);
// The first file of the set that keeps it from being whole (the header, the
// .dat or a part), as given in folder; nullopt when it is whole.
std::optional<std::filesystem::path> FirstFileNotWhole(std::string_view base,
                                                       const std::filesystem::path& folder);

// One record as hexadecimal text. A record the data file does not hold reads
// as blanks: every field 0, every text empty.
class SalesRecord {
 public:
  SalesRecord(const FieldLayout& layout, std::string hex)
      : layout_(&layout), hex_(std::move(hex)) {}

  // GetPackData, GetPSignData and GetBinData of the field.
  int32_t Pack(int block, int extra, int bytes) const;
  int32_t PSign(int block, int extra, int bytes) const;
  int32_t Bits(int block, int extra, const char* bitList) const;
  // GetTextData: the field's register codes as hexadecimal text.
  std::string Text(int block, int extra, int bytes) const;
  // The field's two bytes as one hexadecimal number of 16 bits with sign (the
  // transaction functions' codes); 0 when they are not hexadecimal.
  int16_t SignedHex16(int block, int extra) const;

  const std::string& hex() const { return hex_; }

 private:
  const FieldLayout* layout_;
  std::string hex_;
};

// The records of a data set's first data file (<base>.dat) or of another of
// its files. A layout that cannot be read, or whose widths add up to 0, gives
// no records; a last record shorter than the record size is not used.
class DataSetRecords {
 public:
  // Nullopt when the data file cannot be read.
  static std::optional<DataSetRecords> Open(std::string_view base,
                                            const std::filesystem::path& folder);
  // The data file dataFile with the layout of <folder><base>.fds.
  static std::optional<DataSetRecords> OpenFile(std::string_view base,
                                                const std::filesystem::path& folder,
                                                const std::filesystem::path& dataFile);

  std::size_t size() const { return count_; }
  // Record n; a blank record beyond the last.
  SalesRecord Record(std::size_t n) const;
  const FieldLayout& layout() const { return layout_; }

 private:
  DataSetRecords(FieldLayout layout, std::string data);

  FieldLayout layout_;
  std::string data_;
  std::size_t count_ = 0;
};

}  // namespace tallyview
