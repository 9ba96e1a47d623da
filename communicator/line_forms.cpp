/*
 * Converts a job's staged text between the forms described in the header. It reads two bytes of
 * the layout header, joins received lines, splits block-form text into line-form lines of 256
 * bytes, and merges line-form lines back into blocks. Every reader goes through ReadPieces, which
 * copies a text-mode reader with a fixed buffer, so a line longer than the buffer arrives as
 * several pieces. ReadAddressedLines then treats each of those pieces as a line with a head of its
 * own. HexValue parses every address and header byte.
 */
#include "communicator/line_forms.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/hex.h"

namespace communicator {
namespace {

constexpr std::size_t kHeaderLineBytes = 256;  // a header line of at most 255 bytes
constexpr std::size_t kReceivedLineBytes = 4096;
constexpr std::size_t kSendLineBytes = 768;
constexpr std::size_t kLineFormDataChars = 512;  // 256 bytes a line
constexpr unsigned kBlockMaxBytes = 1280;
// An address that is a multiple of this always opens a new block in MergeTextForSend, even when it
// follows the previous line without a gap.
constexpr unsigned kBankSize = 65536;

// Only LF needs removing, because ReadPieces has already turned each CR LF into LF. A lone CR
// stays in the text.
std::string_view WithoutLineFeed(std::string_view piece) {
  if (!piece.empty() && piece.back() == '\n')
    piece.remove_suffix(1);
  return piece;
}

// Six uppercase digits, zero-padded; for example, 4660 gives "001234".
std::string Hex6(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%06X", value);
  return buffer;
}

// A line of either ".dat" form: its address, and the data after its head.
struct AddressedLine {
  unsigned address = 0;
  std::string data;
};

// The non-empty lines of text, read in pieces of at most pieceBytes - 1 bytes,
// each with a head of headChars characters that starts with six hex digits
// of address. Nullopt when a line is too short for its head, has an odd
// number of characters or an address that is not hexadecimal.
std::optional<std::vector<AddressedLine>> ReadAddressedLines(std::string_view text,
                                                             std::size_t pieceBytes,
                                                             std::size_t headChars) {
  std::vector<AddressedLine> lines;
  for (const std::string& piece : ReadPieces(text, pieceBytes)) {
    const std::string_view line = WithoutLineFeed(piece);
    if (line.empty())
      continue;
    // Only the six address digits are checked as hexadecimal. With a 10-character head, the four
    // count digits are skipped unread.
    const auto address = line.size() >= headChars ? HexValue(line.substr(0, 6)) : std::nullopt;
    // Every head has an even length, so an even line length leaves the data with whole bytes as
    // digit pairs.
    if (!address || line.size() % 2 != 0)
      return std::nullopt;
    lines.push_back({*address, std::string(line.substr(headChars))});
  }
  return lines;
}

}  // namespace

std::optional<unsigned> HexValue(std::string_view digits) {
  unsigned value = 0;
  for (const char c : digits) {
    const int digit = platform::HexDigitValue(c);
    if (digit < 0)
      return std::nullopt;
    // For example, "1A" gives 1*16+10 = 26. More than eight digits wrap around in unsigned
    // arithmetic.
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

std::vector<std::string> ReadPieces(std::string_view text, std::size_t maxBytes) {
  std::vector<std::string> pieces;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The CR LF pair is taken as a single LF, so it counts as one byte toward the piece size and a
    // pair is never split between pieces.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      c = text[++i];
    current.push_back(c);
    // A piece ends at LF or when it is full. For example, with maxBytes 256, a 300-character line
    // gives a piece of 255 characters, then one of 45 characters plus the LF.
    if (c == '\n' || current.size() == maxBytes - 1)
      pieces.push_back(std::exchange(current, {}));
  }
  // Text after the last line end becomes a final piece without a LF.
  if (!current.empty())
    pieces.push_back(std::move(current));
  return pieces;
}

std::optional<HeaderBytes> ReadHeaderLine(std::string_view fileText) {
  const auto pieces = ReadPieces(fileText, kHeaderLineBytes);
  if (pieces.empty())
    return std::nullopt;
  const std::string_view line = WithoutLineFeed(pieces.front());
  // Eighteen characters are nine bytes as hex pairs, enough to reach byte 8 at characters 16 and
  // 17.
  if (line.size() < 18)
    return std::nullopt;
  const auto widthsFlag = HexValue(line.substr(0, 2));
  // The wrap-around of 14 digits is harmless here, because only whether the parse succeeds is
  // used.
  const auto middle = HexValue(line.substr(2, 14));  // bytes 1 to 7, unread but hexadecimal
  const auto partCount = HexValue(line.substr(16, 2));
  if (!widthsFlag || !middle || !partCount)
    return std::nullopt;
  return HeaderBytes{static_cast<int>(*widthsFlag), static_cast<int>(*partCount)};
}

std::string JoinLines(std::string_view text) {
  std::string joined;
  // A piece cut from a long line has no LF, so it joins its neighbours unchanged.
  for (const std::string& piece : ReadPieces(text, kReceivedLineBytes))
    joined += WithoutLineFeed(piece);
  return joined;
}

std::optional<std::string> SplitReceivedText(std::string_view blockText) {
  // The four count digits are not used; the length of the data decides how the line is split.
  const auto lines = ReadAddressedLines(blockText, kReceivedLineBytes, 10);  // address, count
  if (!lines)
    return std::nullopt;
  std::string out;
  std::string pending;
  for (const AddressedLine& line : *lines) {
    const std::string_view data = line.data;
    for (std::size_t i = 0;; ++i) {
      // Each line is held back one step and written out only when the next one exists, so that the
      // last line can still receive its flag.
      if (!pending.empty())
        out += pending + "\r\n";
      // For example, a block at 010000 with 600 bytes (1200 characters) gives lines at 010000 and
      // 010100 with 512 characters each, and 010200 with 176. A block with no data still gives one
      // line, made of its head alone.
      const std::size_t from = std::min(data.size(), i * kLineFormDataChars);
      const std::string_view part = data.substr(from, kLineFormDataChars);
      pending = Hex6(line.address + 256 * static_cast<unsigned>(i)) + "00" + std::string(part);
      if (data.size() - from <= kLineFormDataChars)
        break;
    }
  }
  // Input with no lines gives an empty string, not nullopt.
  if (!pending.empty()) {
    // Characters 0 to 5 hold the address and 6 to 7 the flag, so this turns "00" into "01".
    pending[7] = '1';  // the file's last line carries the flag "01"
    out += pending + "\r\n";
  }
  return out;
}

std::optional<std::string> MergeTextForSend(std::string_view lineText) {
  // The two flag characters are ignored, including the "01" on the last line.
  const auto lines = ReadAddressedLines(lineText, kSendLineBytes, 8);  // address, flag
  if (!lines)
    return std::nullopt;
  std::string out;
  std::string block;  // "AAAAAACCCC" then the data
  unsigned blockStart = 0;
  unsigned blockBytes = 0;
  for (const auto& [address, data] : *lines) {
    const unsigned bytes = static_cast<unsigned>(data.size() / 2);
    // For example, a block at 00FF00 holding 256 bytes does not take the next line at 010000,
    // because that is a bank boundary. A block holding 1280 bytes takes no further line either.
    const bool fits = !block.empty() && address % kBankSize != 0 &&
                      blockBytes + bytes <= kBlockMaxBytes && address == blockStart + blockBytes;
    if (!block.empty() && !fits) {
      out += block + "\r\n";
      block.clear();
    }
    if (block.empty()) {
      blockStart = address;
      blockBytes = 0;
      // "0000" holds the place of the count, which is rewritten after each line joins.
      block = Hex6(blockStart) + "0000";
    }
    blockBytes += bytes;
    char counts[16];
    std::snprintf(counts, sizeof counts, "%04X", blockBytes & 0xFFFF);
    block.replace(6, 4, counts);
    block += data;
  }
  // The last open block is flushed here; empty input gives an empty string.
  if (!block.empty())
    out += block + "\r\n";
  return out;
}

}  // namespace communicator
