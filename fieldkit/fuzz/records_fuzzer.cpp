// libFuzzer target: register data from outside (records from the register or
// the card, scrambled files, card data files) through fieldkit's exports and
// its decoders. Buffers are exactly as large as the exports' contracts say,
// so that AddressSanitizer sees every byte written beyond them. Besides the
// sanitizers: writers keep a record's length, numbers written read back, and
// the card's hex and binary forms convert back and forth.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fieldkit/converted_copy.h"
#include "fieldkit/fieldkit.h"
#include "fieldkit/scrambler.h"
#include "platform/testing/fuzz_check.h"

namespace {

using testing_support::FuzzCheck;

// A NUL-terminated copy of text in a buffer of exactly its size.
std::vector<char> CString(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  return buffer;
}

void FieldCodecs(FuzzedDataProvider& input) {
  std::vector<char> record = CString(input.ConsumeRandomLengthString(120));
  const std::size_t length = std::strlen(record.data());
  const auto byteIndex = input.ConsumeIntegralInRange<int32_t>(-3, 70);
  const auto byteCount = input.ConsumeIntegralInRange<int32_t>(-3, 70);
  const auto value = input.ConsumeIntegral<int32_t>();
  const std::vector<char> bits = CString(input.ConsumeRandomLengthString(12));
  const std::vector<char> hexText = CString(input.ConsumeRandomLengthString(150));

  GetBinData(record.data(), byteIndex, bits.data());
  GetPackData(record.data(), byteIndex, byteCount);
  GetPSignData(record.data(), byteIndex, byteCount);
  if (byteCount >= 0) {
    std::vector<char> out(2 * static_cast<std::size_t>(byteCount) + 1);
    FuzzCheck(GetTextData(record.data(), byteIndex, byteCount, out.data()) == 0);
    FuzzCheck(std::strlen(out.data()) <= 2 * static_cast<std::size_t>(byteCount));
  }
  SetBinData(record.data(), byteIndex, bits.data(), value);
  SetPackData(record.data(), byteIndex, byteCount, value);
  SetPSignData(record.data(), byteIndex, byteCount, value);
  SetTextData(record.data(), byteIndex, byteCount, hexText.data());
  FuzzCheck(std::strlen(record.data()) == length);  // no writer changes the record's length
}

// What the register stores reads back: a field of byteCount bytes inside a
// record of zeros.
void NumbersReadBack(FuzzedDataProvider& input) {
  const auto byteIndex = input.ConsumeIntegralInRange<int32_t>(0, 20);
  const auto byteCount = input.ConsumeIntegralInRange<int32_t>(1, 4);
  std::vector<char> record = CString(std::string(2 * (byteIndex + byteCount + 1), '0'));
  int32_t limit = 1;
  for (int32_t i = 0; i < 2 * byteCount - 1; ++i)
    limit *= 10;  // the signed form's digits
  const auto signedValue = input.ConsumeIntegralInRange<int32_t>(-(limit - 1), limit - 1);
  SetPSignData(record.data(), byteIndex, byteCount, signedValue);
  FuzzCheck(GetPSignData(record.data(), byteIndex, byteCount) == signedValue);
  const auto unsignedValue = input.ConsumeIntegralInRange<int32_t>(0, 10 * limit - 1);
  SetPackData(record.data(), byteIndex, byteCount, unsignedValue);
  FuzzCheck(GetPackData(record.data(), byteIndex, byteCount) == unsignedValue);
  const auto bitValue = input.ConsumeIntegralInRange<int32_t>(0, 255);
  SetBinData(record.data(), byteIndex, "76543210", bitValue);
  FuzzCheck(GetBinData(record.data(), byteIndex, "76543210") == bitValue);
}

void CodeConversions(FuzzedDataProvider& input) {
  const auto table = input.ConsumeIntegralInRange<int32_t>(0, 1);
  const std::vector<char> pcText = CString(input.ConsumeRandomLengthString(100));
  std::vector<char> hexOut(2 * std::strlen(pcText.data()) + 1);
  XchgStrPCtoECR(pcText.data(), hexOut.data(), table);
  std::vector<char> pcOut(std::strlen(hexOut.data()) / 2 + 1);
  XchgStrECRtoPC(hexOut.data(), pcOut.data(), table);

  const std::vector<char> hexIn = CString(input.ConsumeRandomLengthString(100));
  std::vector<char> textOut(std::strlen(hexIn.data()) / 2 + 1);
  XchgStrECRtoPC(hexIn.data(), textOut.data(), table);
}

void FileForms(FuzzedDataProvider& input) {
  static const fieldkit::DesKey key = fieldkit::DeriveKey("+=(q3?Z");
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  const std::string plain = fieldkit::Unscramble(bytes, key);
  FuzzCheck(fieldkit::Unscramble(fieldkit::Scramble(plain, key), key) == plain);
  const auto binary = fieldkit::HexToBinary(bytes);
  if (binary)
    FuzzCheck(fieldkit::HexToBinary(fieldkit::BinaryToHex(*binary)) == binary);
  FuzzCheck(fieldkit::HexToBinary(fieldkit::BinaryToHex(bytes)) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  FieldCodecs(input);
  NumbersReadBack(input);
  CodeConversions(input);
  FileForms(input);
  return 0;
}
