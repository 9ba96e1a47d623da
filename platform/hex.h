#pragma once
// Hexadecimal digits as the suite's record text and files use them.

namespace platform {

inline constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

// The value of a hex digit of either case, or -1.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// Writes a byte as two upper-case digits at out[0] and out[1].
constexpr void PutUpperHexByte(unsigned byte, char* out) {
  out[0] = kUpperHexDigits[(byte >> 4) & 0xF];
  out[1] = kUpperHexDigits[byte & 0xF];
}

}  // namespace platform
