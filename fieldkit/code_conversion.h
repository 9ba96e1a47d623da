#pragma once
// Conversion between PC text (code page 932) and the register's character
// codes held as hex text. The register's code follows the Shift-JIS layout but
// differs in a few places, listed in two exception tables: table 0 for editing
// (both directions), table 1 for display (control codes become blanks).

#include <cstdint>
#include <string>
#include <string_view>

namespace fieldkit {

enum class ExceptionTable : int32_t { kEditing = 0, kDisplay = 1 };

// Upper-case hex text of the register codes of pcText. A lead byte without its
// second byte at the end of the text is dropped: it is half of a character.
std::string PcToRegisterHex(std::string_view pcText, ExceptionTable table);

// PC text of the register codes in hexText. Only whole pairs count: a single
// character left at the end, or a lead code without a following pair, is
// dropped. The result may hold NUL bytes where a code maps to 0x00.
std::string RegisterHexToPc(std::string_view hexText, ExceptionTable table);

}  // namespace fieldkit
