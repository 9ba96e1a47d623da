/*
 * Copies a file in fixed blocks, converting each block between binary and upper-case hex text.
 * CopyFileConverted resolves the source's on-disk name, opens a reader and a replacing writer,
 * then loops read, convert, write until a short read, and commits the writer only after every
 * block succeeded. Each failure records which file and why. Convert sends each block to
 * BinaryToHex or HexToBinary, or passes it through unchanged.
 */
#include "fieldkit/converted_copy.h"

#include <array>

#include "platform/files.h"
#include "platform/hex.h"
#include "platform/paths.h"

namespace fieldkit {
namespace {

// 1000 is even, so a hex block never splits a digit pair unless the file's total length is odd.
constexpr std::size_t kBlockSize = 1000;

std::optional<std::string> Convert(std::string_view block, Conversion conversion) {
  switch (conversion) {
    case Conversion::kBinaryToHex:
      return BinaryToHex(block);
    case Conversion::kHexToBinary:
      // Blocks hold an even number of characters, so only the last block can be odd.
      return HexToBinary(block);
    case Conversion::kNone:
      break;
  }
  // kNone, and any value outside the enum, copies the block unchanged.
  return std::string(block);
}

}  // namespace

std::string BinaryToHex(std::string_view bytes) {
  // Each byte fills two characters; byte 0x3A writes "3A" at positions 2i and 2i+1.
  std::string hex(bytes.size() * 2, '0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    platform::PutUpperHexByte(static_cast<unsigned char>(bytes[i]), &hex[2 * i]);
  return hex;
}

std::optional<std::string> HexToBinary(std::string_view hex) {
  if (hex.size() % 2 != 0)
    return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = platform::HexDigitValue(hex[i]);
    const int low = platform::HexDigitValue(hex[i + 1]);
    if (high < 0 || low < 0)
      return std::nullopt;
    // For example, "7f" gives 7 << 4 | 15 = 0x7F.
    bytes.push_back(static_cast<char>((high << 4) | low));
  }
  return bytes;
}

bool CopyFileConverted(const std::filesystem::path& source,
                       const std::filesystem::path& destination, Conversion conversion) {
  // Callers of this overload get only true or false; the failure details are discarded.
  platform::FileFailure ignored;
  return CopyFileConverted(source, destination, conversion, ignored);
}

bool CopyFileConverted(const std::filesystem::path& source,
                       const std::filesystem::path& destination, Conversion conversion,
                       platform::FileFailure& failure) {
  // Named as it lies on disk.
  const std::filesystem::path read = platform::ResolveCase(source);
  platform::FileReader in(read);
  if (!in.IsOpen()) {
    failure = platform::ReadFailureAt(read);
    return false;
  }
  platform::ReplacingFileWriter out(destination);
  if (!out.IsOpen()) {
    failure = out.failure();
    return false;
  }
  std::array<char, kBlockSize> block;
  while (true) {
    const auto got = in.Read(block);
    if (!got) {
      failure = platform::FailureAt(read);
      return false;
    }
    const auto converted = Convert(std::string_view(block.data(), *got), conversion);
    if (!converted) {
      failure = {read, platform::EntryError::kBadContent};
      return false;
    }
    if (!out.Write(*converted)) {
      failure = out.failure();
      return false;
    }
    // A short read means end of file. A file whose size is a multiple of 1000 ends with one empty
    // read, which converts to empty output.
    if (*got < block.size())
      break;
  }
  if (out.Commit())
    return true;
  failure = out.failure();
  return false;
}

}  // namespace fieldkit
