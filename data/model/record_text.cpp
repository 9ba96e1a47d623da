/*
 * Keeps one record as upper-case hex text, two characters a byte, and reads or writes its fields
 * in place at the byte position the FileLayout gives, through the fieldkit codecs. The setters
 * check the field's name, codec and range before writing, so a refused call returns an error text
 * and leaves the record as it was. The getters return 0 or empty text for a field they cannot
 * read.
 */
#include "data/model/record_text.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "fieldkit/fieldkit.h"

namespace register_model {
namespace {

// SetText and Text both pass this table, so the conversions in each direction use the same one.
constexpr int32_t kEditingTable = 0;

// Stops multiplying once another factor of ten would pass the int64 range. LargestValue then caps
// the result at the int32 maximum: length 5 packed gives 10^10 - 1, which becomes 2147483647.
int64_t PowerOfTen(int exponent) {
  int64_t value = 1;
  for (int i = 0; i < exponent && value <= std::numeric_limits<int64_t>::max() / 10; ++i)
    value *= 10;
  return value;
}

bool IsHexText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string Describe(const FileLayout& layout, std::string_view field) {
  return std::string(layout.name) + "." + std::string(field);
}

}  // namespace

// A bit list of n bits holds 2^n - 1, with n counted up to 8, so "210" gives 7. Packed fields hold
// two digits a byte, so length 2 gives 9999. Signed fields give one nibble to the sign, so length
// 4 gives 10^7 - 1.
int64_t LargestValue(const RegisterField& field) {
  // The codecs pass numbers as 32-bit integers.
  constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
  switch (field.codec) {
    case Codec::kBits:
      return (int64_t{1} << std::min<std::size_t>(field.bits.size(), 8)) - 1;
    case Codec::kPacked:
      return std::min(PowerOfTen(2 * field.length) - 1, kInt32Max);
    case Codec::kSignedPacked:
      return std::min(PowerOfTen(2 * field.length - 1) - 1, kInt32Max);
    case Codec::kText:
      return 0;
  }
  return 0;
}

// hex_ starts as 2 x RecordSize zeros. Each text field is then blanked through SetTextData with
// empty text, so the record has its full length before any setter runs.
RecordText::RecordText(const FileLayout& layout)
    : layout_(&layout), hex_(static_cast<std::size_t>(2 * layout.RecordSize()), '0') {
  for (const RegisterField& field : layout.fields) {
    if (field.codec == Codec::kText)
      SetTextData(hex_.data(), layout.Position(field), field.length, "");
  }
}

// The blank record serves only to set layout_; all of hex_ is then replaced. The input is
// upper-cased, so hex() returns upper-case text however the input was written.
std::optional<RecordText> RecordText::FromHex(const FileLayout& layout, std::string_view hex) {
  if (hex.size() != static_cast<std::size_t>(2 * layout.RecordSize()) || !IsHexText(hex))
    return std::nullopt;
  RecordText record(layout);
  record.hex_.assign(hex);
  std::transform(record.hex_.begin(), record.hex_.end(), record.hex_.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return record;
}

std::optional<std::string> RecordText::SetNumber(std::string_view fieldName, int64_t value) {
  const RegisterField* field = layout_->Field(fieldName);
  if (!field)
    return "no field " + Describe(*layout_, fieldName);
  if (field->codec == Codec::kText)
    return Describe(*layout_, fieldName) + " is a text field";
  const int64_t largest = LargestValue(*field);
  // Only a signed packed field accepts negatives, down to -largest.
  const int64_t smallest = field->codec == Codec::kSignedPacked ? -largest : 0;
  if (value < smallest || value > largest) {
    return Describe(*layout_, fieldName) + " holds " + std::to_string(smallest) + " to " +
           std::to_string(largest) + ", not " + std::to_string(value);
  }
  const int32_t position = layout_->Position(*field);
  // No digits are lost here: the range check has passed, and LargestValue never exceeds the int32
  // maximum.
  const auto number = static_cast<int32_t>(value);
  switch (field->codec) {
    case Codec::kBits:
      // The bit list is copied into a std::string because the codec takes a terminated C string,
      // and a string_view carries no terminator.
      SetBinData(hex_.data(), position, std::string(field->bits).c_str(), number);
      break;
    case Codec::kPacked:
      SetPackData(hex_.data(), position, field->length, number);
      break;
    case Codec::kSignedPacked:
      SetPSignData(hex_.data(), position, field->length, number);
      break;
    case Codec::kText:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> RecordText::SetText(std::string_view fieldName, std::string_view cp932) {
  const RegisterField* field = layout_->Field(fieldName);
  if (!field)
    return "no field " + Describe(*layout_, fieldName);
  if (field->codec != Codec::kText)
    return Describe(*layout_, fieldName) + " is not a text field";
  const std::string text(cp932);
  // The buffer is sized for two hex characters per input byte plus a terminator.
  std::vector<char> codes(2 * text.size() + 1, '\0');
  XchgStrPCtoECR(text.c_str(), codes.data(), kEditingTable);
  const std::string hex(codes.data());
  // The check uses the converted codes, not the PC text. A 16-byte name field accepts up to 32 hex
  // characters, and the error reports half the hex length as bytes.
  if (hex.size() > static_cast<std::size_t>(2 * field->length)) {
    return Describe(*layout_, fieldName) + " holds " + std::to_string(field->length) +
           " bytes, the text takes " + std::to_string(hex.size() / 2);
  }
  SetTextData(hex_.data(), layout_->Position(*field), field->length, hex.c_str());
  return std::nullopt;
}

// An unknown field and a text field both read as 0, so a 0 does not show whether the field exists.
int64_t RecordText::Number(std::string_view fieldName) const {
  const RegisterField* field = layout_->Field(fieldName);
  if (!field)
    return 0;
  const int32_t position = layout_->Position(*field);
  switch (field->codec) {
    case Codec::kBits:
      return GetBinData(hex_.c_str(), position, std::string(field->bits).c_str());
    case Codec::kPacked:
      return GetPackData(hex_.c_str(), position, field->length);
    case Codec::kSignedPacked:
      return GetPSignData(hex_.c_str(), position, field->length);
    case Codec::kText:
      return 0;
  }
  return 0;
}

std::string RecordText::Text(std::string_view fieldName) const {
  const RegisterField* field = layout_->Field(fieldName);
  if (!field || field->codec != Codec::kText)
    return {};
  // Reads 2 x length hex characters of register codes and converts them into length + 1 bytes. The
  // returned string ends at the first NUL in the converted buffer.
  std::vector<char> codes(2 * static_cast<std::size_t>(field->length) + 1, '\0');
  GetTextData(hex_.c_str(), layout_->Position(*field), field->length, codes.data());
  std::vector<char> text(static_cast<std::size_t>(field->length) + 1, '\0');
  XchgStrECRtoPC(codes.data(), text.data(), kEditingTable);
  return std::string(text.data());
}

}  // namespace register_model
