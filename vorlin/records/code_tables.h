#pragma once
// The character pad's tables (Code.ini): the register's special characters,
// each a register code with the name of the picture that shows it, and the
// two codes the pad treats apart. A code is a number: a single-byte code is
// 0x00 to 0xFF, a double-byte code its lead byte * 256 + its trail byte.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/ini_text.h"

namespace vorlin {

inline constexpr std::string_view kCodeTablesBase = "Code";

struct CodeEntry {
  int32_t code = 0;
  std::string picture;  // resource name of its picture; empty for none
};

struct CodeTables {
  std::vector<CodeEntry> single;  // "XCHG CODE"
  std::vector<CodeEntry> wide;    // "XCHG CODE2"
  // The code that the pad's button follows with the NULL code.
  int32_t fourByteCode = 0x0B;
  // The character that stands for the register's code 0x00 in the pad's text.
  int32_t nullCode = 0;

  // The picture of a code: the first entry of its table (double-byte codes
  // are looked up in the double-byte table) with that code; empty for none.
  std::string PictureOf(int32_t code) const;
};

// True for a double-byte code (one outside 0 to 255).
constexpr bool IsDoubleByteCode(int32_t code) {
  return code < 0 || code > 0xFF;
}

// LoadCodeTables: the tables from Code.ini and its fall-back files. A missing
// or non-positive count gives an empty table; an entry that is missing or
// does not begin with a code of one or two bytes in hexadecimal keeps code 0
// and no picture (its button stays hidden).
CodeTables LoadCodeTables(const tool::IniText& ini);

}  // namespace vorlin
