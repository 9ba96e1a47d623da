#pragma once
// The field codecs on hex record text: bit fields, unsigned and signed packed
// BCD, and register text. Records are views of the caller's text; nothing is
// read or written outside it, whatever index or count the caller passes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fieldkit {

int32_t GetBinData(std::string_view record, int32_t byteIndex, std::string_view bitNumbers);
int32_t GetPackData(std::string_view record, int32_t byteIndex, int32_t byteCount);
int32_t GetPSignData(std::string_view record, int32_t byteIndex, int32_t byteCount);
// The field's hex characters (fewer when the record ends inside the field).
std::string GetTextData(std::string_view record, int32_t byteIndex, int32_t byteCount);

void SetBinData(std::span<char> record, int32_t byteIndex, std::string_view bitNumbers,
                int32_t value);
void SetPackData(std::span<char> record, int32_t byteIndex, int32_t byteCount, int32_t value);
void SetPSignData(std::span<char> record, int32_t byteIndex, int32_t byteCount, int32_t value);
// Writes hexText (whole bytes only, at most the field's width) and fills the
// rest of the field with register blanks "20".
void SetTextData(std::span<char> record, int32_t byteIndex, int32_t byteCount,
                 std::string_view hexText);

}  // namespace fieldkit
