#include "fieldkit/field_codecs.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/decimal.h"
#include "platform/hex.h"

namespace fieldkit {
namespace {

// The part of a record (a std::string_view to read, a std::span<char> to
// write) that a field of `chars` characters at `start` covers, clipped to the
// record. Negative or oversized arguments give an empty view.
template <typename RecordView>
RecordView Clip(RecordView record, int64_t start, int64_t chars) {
  if (start < 0 || chars <= 0 || start >= static_cast<int64_t>(record.size()))
    return {};
  const int64_t available = static_cast<int64_t>(record.size()) - start;
  return RecordView(record.data() + start, static_cast<std::size_t>(std::min(chars, available)));
}

// The byte of a bit field: its two characters read as hex, parsing stopping
// at the first non-hex character.
int ReadBitByte(std::string_view record, int32_t byteIndex) {
  int value = 0;
  for (const char c : Clip(record, 2LL * byteIndex, 2)) {
    const int digit = platform::HexDigitValue(c);
    if (digit < 0)
      break;
    value = value * 16 + digit;
  }
  return value;
}

// atol-like (platform::LeadingDecimal), held at the 32-bit limits.
int32_t ParseDecimal(std::string_view text) {
  return static_cast<int32_t>(std::clamp<int64_t>(platform::LeadingDecimal(text),
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Copies as much of text into the field as fits, leaving the rest as it was.
void WriteClipped(std::span<char> record, int64_t start, std::string_view text) {
  const std::span<char> field = Clip(record, start, static_cast<int64_t>(text.size()));
  std::copy_n(text.begin(), field.size(), field.begin());
}

// "%0*d" of value at width, cut to its first `width` characters.
std::string ZeroPadded(int64_t value, int64_t width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text = value < 0 ? "-" : "";
  const int64_t padding = width - static_cast<int64_t>(text.size() + digits.size());
  if (padding > 0)
    text.append(static_cast<std::size_t>(padding), '0');
  text += digits;
  if (static_cast<int64_t>(text.size()) > width)
    text.resize(static_cast<std::size_t>(width));
  return text;
}

// A field width in characters, limited to what any record could hold so
// that absurd counts never allocate.
int64_t FieldChars(std::size_t recordSize, int32_t byteCount) {
  return std::min<int64_t>(2LL * byteCount, static_cast<int64_t>(recordSize) + 2);
}

}  // namespace

int32_t GetBinData(std::string_view record, int32_t byteIndex, std::string_view bitNumbers) {
  const int byte = ReadBitByte(record, byteIndex);
  unsigned result = 0;
  for (const char c : bitNumbers) {
    const int bit = c - '0';
    const unsigned chosen = (bit >= 0 && bit <= 7) ? ((byte >> bit) & 1u) : 0u;
    result = ((result << 1) & 0xFFu) | chosen;
  }
  return static_cast<int32_t>(result);
}

int32_t GetPackData(std::string_view record, int32_t byteIndex, int32_t byteCount) {
  return ParseDecimal(Clip(record, 2LL * byteIndex, FieldChars(record.size(), byteCount)));
}

int32_t GetPSignData(std::string_view record, int32_t byteIndex, int32_t byteCount) {
  const int64_t chars = 2LL * byteCount;
  const int64_t start = 2LL * byteIndex;
  if (byteCount <= 0 || start < 0 || start + chars > static_cast<int64_t>(record.size())) {
    // A field that does not lie wholly in the record has no sign character.
    return ParseDecimal(Clip(record, start, FieldChars(record.size(), byteCount)));
  }
  const char sign = record[static_cast<std::size_t>(start + chars - 1)];
  std::string text(1, (sign == '0' || sign == 'A') ? '+' : '-');
  text += record.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(chars - 1));
  return ParseDecimal(text);
}

std::string GetTextData(std::string_view record, int32_t byteIndex, int32_t byteCount) {
  return std::string(Clip(record, 2LL * byteIndex, FieldChars(record.size(), byteCount)));
}

void SetBinData(std::span<char> record, int32_t byteIndex, std::string_view bitNumbers,
                int32_t value) {
  const std::string_view text(record.data(), record.size());
  int byte = ReadBitByte(text, byteIndex);
  for (auto it = bitNumbers.rbegin(); it != bitNumbers.rend(); ++it) {
    const int bit = *it - '0';
    if (bit >= 0 && bit <= 7) {
      if (value & 1) {
        byte |= 1 << bit;
      } else {
        byte &= ~(1 << bit);
      }
    }
    value >>= 1;
  }
  char hex[2];
  platform::PutUpperHexByte(static_cast<unsigned>(byte), hex);
  WriteClipped(record, 2LL * byteIndex, std::string_view(hex, 2));
}

void SetPackData(std::span<char> record, int32_t byteIndex, int32_t byteCount, int32_t value) {
  if (byteCount <= 0)
    return;
  WriteClipped(record, 2LL * byteIndex, ZeroPadded(value, FieldChars(record.size(), byteCount)));
}

void SetPSignData(std::span<char> record, int32_t byteIndex, int32_t byteCount, int32_t value) {
  if (byteCount <= 0)
    return;
  const int64_t chars = FieldChars(record.size(), byteCount);
  const int64_t magnitude = value < 0 ? -int64_t{value} : int64_t{value};
  std::string text = ZeroPadded(magnitude, chars - 1);
  text.push_back(value < 0 ? 'D' : '0');
  // A field that runs past the record's end keeps its sign character off the record.
  if (2LL * byteIndex + chars > static_cast<int64_t>(record.size()))
    text.pop_back();
  WriteClipped(record, 2LL * byteIndex, text);
}

void SetTextData(std::span<char> record, int32_t byteIndex, int32_t byteCount,
                 std::string_view hexText) {
  if (byteCount <= 0)
    return;
  const int64_t chars = FieldChars(record.size(), byteCount);
  // Whole bytes only, and never more than the field holds.
  const int64_t kept = std::min<int64_t>(static_cast<int64_t>(hexText.size()) & ~int64_t{1}, chars);
  std::string text(hexText.substr(0, static_cast<std::size_t>(kept)));
  while (static_cast<int64_t>(text.size()) < chars)
    text += "20";
  WriteClipped(record, 2LL * byteIndex, text);
}

}  // namespace fieldkit
