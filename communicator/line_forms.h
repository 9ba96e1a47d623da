#pragma once
// The text forms a job's files pass through while they are staged:
// - the layout header line, of which staging reads WidthsFlag (byte 0) and
//   PartCount (byte 8);
// - a lone ".dat" kept on the PC in line form (per line: 6 hex digits of
//   address, a 2-character flag, "01" on the file's last line, then at most
//   256 bytes as hex text) and carried by the TCP link in block form (per
//   line: 6 hex digits of start address, 4 of byte count, then at most 1280
//   contiguous bytes; an address that is a multiple of 65536 starts a block).
// Sources are read as a text-mode reader reads them: CR LF counts as a line
// end, and long lines come in pieces. Results carry CR LF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace communicator {

struct HeaderBytes {
  int widthsFlag = 0;  // 0: the data set has only its ".dat"
  int partCount = 0;   // the number of data files
};

// The first line of a layout header file's text (at most 255 bytes); nullopt
// when it is missing or its first 18 characters are not hexadecimal digits.
std::optional<HeaderBytes> ReadHeaderLine(std::string_view fileText);

// The value of hexadecimal digits (either case); nullopt for any other character.
std::optional<unsigned> HexValue(std::string_view digits);

// The pieces that a reader of at most maxBytes - 1 bytes per call takes from
// text, each with its line feed when it has one; CR LF reads as LF.
std::vector<std::string> ReadPieces(std::string_view text, std::size_t maxBytes);

// The text without its line ends (the received file of jobs 90 and 99).
std::string JoinLines(std::string_view text);

// Block form to line form; nullopt for a line too short for its address and
// count or with an odd number of digits or a non-hexadecimal address.
std::optional<std::string> SplitReceivedText(std::string_view blockText);

// Line form to block form; nullopt for a line too short for its address and
// flag or with an odd number of digits or a non-hexadecimal address.
std::optional<std::string> MergeTextForSend(std::string_view lineText);

}  // namespace communicator
