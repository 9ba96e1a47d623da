#pragma once
// One register record (or memory block) as upper-case hexadecimal text, filled
// field by field with the codecs of the project's fieldkit. Texts are code page
// 932 on the PC side and register character codes in the record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/model/register_files.h"

namespace register_model {

class RecordText {
 public:
  // A blank record: every byte 00, every text field register blanks (20).
  explicit RecordText(const FileLayout& layout);
  // A record read from a data file; nullopt when hex is not 2 x RecordSize
  // hexadecimal characters.
  static std::optional<RecordText> FromHex(const FileLayout& layout, std::string_view hex);

  // Writes a number into a packed, signed or bit field (a packed number with
  // decimals in stored units). An error text when the field is unknown, is a
  // text field or cannot hold the value; the record is then unchanged.
  std::optional<std::string> SetNumber(std::string_view field, int64_t value);
  // Writes code page 932 text as register codes (exception table 0), padded
  // with register blanks. An error text when the field is unknown, is not a
  // text field or is too short for the text.
  std::optional<std::string> SetText(std::string_view field, std::string_view cp932);

  // The value of a packed, signed or bit field (0 for an unknown field).
  int64_t Number(std::string_view field) const;
  // The PC text (code page 932) of a text field, register blanks included.
  std::string Text(std::string_view field) const;

  const FileLayout& layout() const { return *layout_; }
  const std::string& hex() const { return hex_; }

 private:
  const FileLayout* layout_;
  std::string hex_;
};

// The largest value a field can hold; its smallest is 0 (bit and packed) or the
// negative of this (signed).
int64_t LargestValue(const RegisterField& field);

}  // namespace register_model
