/*
 * Compares the data files the PC sent with a script's expected set and turns each disagreement
 * into one text line. CompareReceivedSet reports a differing file count first. Then, for each file
 * present on both sides, it builds the expected header from the script's hex text and compares it
 * with the received header without regard to case. It also appends whatever CompareData finds in
 * the data bytes.
 */
#include "portwire/tests/fake/expected_set.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "portwire/tests/fake/hex.h"

namespace fake_register {
namespace {

// Upper-casing lets hex text compare without regard to letter case. The unsigned char cast keeps
// bytes above 0x7F from reaching toupper as negative values.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return text;
}

// The header as it travels with file number part (1 for the first).
std::string HeaderOfPart(std::string header, std::size_t part) {
  // Offsets are in hex characters, two per byte, so byte 7 starts at character 14 and byte 8 at
  // 16. Example: for part 3, a header whose characters 16 and 17 read "02" gets "03" written at
  // characters 14 and 15. A header shorter than 18 characters, or with "00" there, comes back
  // unchanged.
  constexpr std::size_t kPartNumber = 14;  // byte 7
  constexpr std::size_t kPartCount = 16;   // byte 8
  if (header.size() >= kPartCount + 2 && header.substr(kPartCount, 2) != "00") {
    char number[3];
    std::snprintf(number, sizeof number, "%02zX", part & 0xFF);
    header.replace(kPartNumber, 2, number);
  }
  return header;
}

std::string CompareData(std::size_t part, const Bytes& got, const Bytes& expected) {
  const std::string file = "data file " + std::to_string(part) + ": ";
  // mismatch over two bounded ranges stops at the shorter one, so differs is got.end() also when
  // got is a strict prefix of expected; the size test catches that case.
  const auto [differs, _] = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  if (got.size() == expected.size() && differs == got.end())
    return {};
  std::string line =
      file + std::to_string(got.size()) + " bytes, expected " + std::to_string(expected.size());
  const std::size_t at = static_cast<std::size_t>(differs - got.begin());
  // The byte position is added only when a byte really differs within both lengths; a pure length
  // difference gets the size line alone.
  if (at < std::min(got.size(), expected.size())) {
    line += "; from byte " + std::to_string(at) + " " +
            Hex(Bytes(got.begin() + static_cast<std::ptrdiff_t>(at), got.end()), 8) +
            " instead of " +
            Hex(Bytes(expected.begin() + static_cast<std::ptrdiff_t>(at), expected.end()), 8);
  }
  return line + "\n";
}

}  // namespace

std::string CompareReceivedSet(std::span<const ReceivedFile> files, const std::string& header,
                               const std::vector<Bytes>& parts) {
  std::string differences;
  if (files.size() != parts.size()) {
    differences += "the set has " + std::to_string(files.size()) + " data files, expected " +
                   std::to_string(parts.size()) + "\n";
  }
  for (std::size_t i = 0; i < std::min(files.size(), parts.size()); ++i) {
    const std::string expected = HeaderOfPart(Upper(header), i + 1);
    if (Upper(files[i].header) != expected) {
      differences += "header of data file " + std::to_string(i + 1) + ": " + files[i].header +
                     ", expected " + expected + "\n";
    }
    differences += CompareData(i + 1, files[i].data, parts[i]);
  }
  return differences;
}

}  // namespace fake_register
