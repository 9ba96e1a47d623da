#pragma once
// The register files of the QR-M910 that the suite moves: each file's data-set
// name, register file code, record layout and the meaning of every field. The
// installation data, the build step that stages it and the tests of every tool
// take their layouts from here; data/README.md describes the same model.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace register_model {

inline constexpr int kFieldBlocks = 16;

enum class Codec {
  kBits,          // bits of one byte, chosen by a bit list ("10": bit 1 high, bit 0 low)
  kPacked,        // unsigned packed BCD, two digits a byte
  kSignedPacked,  // packed BCD whose last nibble is the sign ("0" plus, "D" minus)
  kText,          // register character codes, padded with register blanks ("20")
};

struct RegisterField {
  std::string_view name;  // the column name of the initial-value tables
  int block = 0;          // field block 0 to 15
  int offset = 0;         // first byte within the block
  int length = 1;         // bytes (1 for a bit field)
  Codec codec = Codec::kPacked;
  std::string_view bits;  // bit list of a bit field
  int decimals = 0;       // a packed number stored times 10 to this power
  std::string_view meaning;
};

enum class FileKind {
  kRecords,  // fixed-size records split into blocks by the header's field widths
  kBlock,    // a memory area sent as one block; its header carries no widths
};

enum class FileUse {
  kProgrammed,  // edited by the programming tool (the sales tool may read it too)
  kSales,       // read by the sales tool only
  kLogo,        // a logo raster the logo maker sends (data/model/logo_files.h)
};

struct FileLayout {
  std::string_view name;  // data-set base name: <name>.fds, <name>.dat
  uint8_t code = 0;       // register file code, or memory-area code of a block
  FileKind kind = FileKind::kRecords;
  FileUse use = FileUse::kProgrammed;
  uint16_t maxRecords = 0;
  std::array<uint8_t, kFieldBlocks> widths{};
  std::span<const RegisterField> fields;
  std::string_view keyField;  // the field that orders the records; empty for a block
  std::string_view meaning;

  // Bytes of one record (of the block, for a memory area): the sum of the widths.
  int RecordSize() const;
  // Byte position of a field block: the sum of the widths before it.
  int BlockPosition(int block) const;
  // Byte position of a field within the record.
  int Position(const RegisterField& field) const { return BlockPosition(field.block) + field.offset; }
  const RegisterField* Field(std::string_view fieldName) const;
  // The register file code as two upper-case hexadecimal digits.
  std::string CodeText() const;
};

// Every register file the suite knows, programmed files first.
std::span<const FileLayout> RegisterFiles();
// The file of a data-set base name (exact, letter case included), the logo
// files included, or nullptr.
const FileLayout* FindFile(std::string_view name);

}  // namespace register_model
