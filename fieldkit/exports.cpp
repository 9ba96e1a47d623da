// The C boundary of libfieldkit.so: narrow code-page-932 strings in, integers
// out, results written into the caller's buffers within the documented sizes.

#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "fieldkit/card_exchange.h"
#include "fieldkit/code_conversion.h"
#include "fieldkit/field_codecs.h"
#include "fieldkit/fieldkit.h"
#include "fieldkit/scrambler.h"
#include "platform/drives.h"
#include "platform/guarded_call.h"
#include "platform/paths.h"

#define FIELDKIT_EXPORT __attribute__((visibility("default")))

namespace {

std::string_view View(const char* text) {
  return text ? std::string_view(text) : std::string_view();
}

std::span<char> Record(char* record) {
  return record ? std::span<char>(record, std::strlen(record)) : std::span<char>();
}

// Copies text and its terminating NUL into a caller buffer the caller sized for it.
void CopyOut(const std::string& text, char* out) {
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
}

// A conversion into the caller's buffer, which is left empty when it fails.
template <typename Convert>
int32_t GuardedConversion(char* out, Convert convert) {
  if (!out)
    return 0;
  return platform::GuardedCall(
      -1,
      [&] {
        CopyOut(convert(), out);
        return 0;
      },
      [&] { *out = '\0'; });
}

// A field writer: 0, or -1 when it failed.
template <typename Write>
int32_t GuardedWrite(Write write) {
  return platform::GuardedCall(-1, [&] {
    write();
    return 0;
  });
}

fieldkit::ExceptionTable Table(int32_t table) {
  return table == 1 ? fieldkit::ExceptionTable::kDisplay : fieldkit::ExceptionTable::kEditing;
}

int32_t ScrambleCall(const char* sourcePattern, const char* destination,
                     fieldkit::ScrambleDirection direction) {
  if (View(sourcePattern).empty() || View(destination).empty())
    return -1;
  const auto keyText = fieldkit::ConfiguredKeyText();
  if (!keyText)
    return -1;
  const auto pattern = platform::PathFromCp932(sourcePattern);
  const auto target = platform::PathFromCp932(destination);
  if (!pattern || !target)
    return 0;  // no file can match a name that is not valid text
  fieldkit::ScrambleFiles(*pattern, *target, fieldkit::DeriveKey(*keyText), direction);
  return 0;
}

// The card exchange's arguments as paths; nullopt when one is empty or not
// valid code page 932 (a name that cannot exist).
struct CardArguments {
  std::filesystem::path first;
  std::filesystem::path second;
};

std::optional<CardArguments> CardNames(const char* first, const char* second) {
  if (View(first).empty() || View(second).empty())
    return std::nullopt;
  auto firstPath = platform::PathFromCp932(first);
  auto secondPath = platform::PathFromCp932(second);
  if (!firstPath || !secondPath)
    return std::nullopt;
  return CardArguments{std::move(*firstPath), std::move(*secondPath)};
}

// The card folder on a picked drive; the drive itself is not checked.
std::optional<std::filesystem::path> CardFolderOnPickedDrive(const char* drive) {
  const auto drivePath = platform::PathFromCp932(View(drive));
  if (!drivePath)
    return std::nullopt;
  return fieldkit::CardFolderOnDrive(*drivePath);
}

// A copy between the card and the PC once the card folder is known.
using CardCopy = SdCardResult (*)(const std::filesystem::path& cardFolder,
                                  const std::filesystem::path& from,
                                  const std::filesystem::path& to);

// A copy with the card found on the removable drives.
int32_t CopyWithFoundCard(CardCopy copy, const char* from, const char* to) {
  const auto names = CardNames(from, to);
  if (!names)
    return SDCARD_BAD_ARGUMENT;
  const auto cardFolder = fieldkit::FindCardFolder(platform::ListDrives());
  if (!cardFolder)
    return SDCARD_NOT_FOUND;
  return copy(*cardFolder, names->first, names->second);
}

// A copy with the card on the drive the user picked.
int32_t CopyWithPickedCard(CardCopy copy, const char* from, const char* to, const char* drive) {
  const auto names = CardNames(from, to);
  const auto cardFolder = CardFolderOnPickedDrive(drive);
  if (!names || !cardFolder)
    return SDCARD_BAD_ARGUMENT;
  return copy(*cardFolder, names->first, names->second);
}

}  // namespace

extern "C" {

// Each export runs under GuardedCall: what the inner layer throws becomes the
// export's failure code (-1 for the scrambler and the writers, 0 for the
// readers, an empty output for the conversions, SDCARD_COPY_FAILED for the
// card copies).

FIELDKIT_EXPORT int32_t ScrambleEnc(const char* sourcePattern, const char* destination) {
  return platform::GuardedCall(-1, [&] {
    return ScrambleCall(sourcePattern, destination, fieldkit::ScrambleDirection::kEncode);
  });
}

FIELDKIT_EXPORT int32_t ScrambleDec(const char* sourcePattern, const char* destination) {
  return platform::GuardedCall(-1, [&] {
    return ScrambleCall(sourcePattern, destination, fieldkit::ScrambleDirection::kDecode);
  });
}

FIELDKIT_EXPORT int32_t XchgStrPCtoECR(const char* pcText, char* hexOut, int32_t table) {
  return GuardedConversion(hexOut,
                           [&] { return fieldkit::PcToRegisterHex(View(pcText), Table(table)); });
}

FIELDKIT_EXPORT int32_t XchgStrECRtoPC(const char* hexIn, char* pcOut, int32_t table) {
  return GuardedConversion(pcOut,
                           [&] { return fieldkit::RegisterHexToPc(View(hexIn), Table(table)); });
}

FIELDKIT_EXPORT int32_t GetBinData(const char* record, int32_t byteIndex, const char* bitNumbers) {
  return platform::GuardedCall(
      0, [&] { return fieldkit::GetBinData(View(record), byteIndex, View(bitNumbers)); });
}

FIELDKIT_EXPORT int32_t GetPackData(const char* record, int32_t byteIndex, int32_t byteCount) {
  return platform::GuardedCall(
      0, [&] { return fieldkit::GetPackData(View(record), byteIndex, byteCount); });
}

FIELDKIT_EXPORT int32_t GetPSignData(const char* record, int32_t byteIndex, int32_t byteCount) {
  return platform::GuardedCall(
      0, [&] { return fieldkit::GetPSignData(View(record), byteIndex, byteCount); });
}

FIELDKIT_EXPORT int32_t GetTextData(const char* record, int32_t byteIndex, int32_t byteCount,
                                    char* out) {
  return platform::GuardedCall(
      -1,
      [&] {
        if (out)
          CopyOut(fieldkit::GetTextData(View(record), byteIndex, byteCount), out);
        return 0;
      },
      [&] {
        if (out)
          *out = '\0';
      });
}

FIELDKIT_EXPORT int32_t SetBinData(char* record, int32_t byteIndex, const char* bitNumbers,
                                   int32_t value) {
  return GuardedWrite(
      [&] { fieldkit::SetBinData(Record(record), byteIndex, View(bitNumbers), value); });
}

FIELDKIT_EXPORT int32_t SetPackData(char* record, int32_t byteIndex, int32_t byteCount,
                                    int32_t value) {
  return GuardedWrite([&] { fieldkit::SetPackData(Record(record), byteIndex, byteCount, value); });
}

FIELDKIT_EXPORT int32_t SetPSignData(char* record, int32_t byteIndex, int32_t byteCount,
                                     int32_t value) {
  return GuardedWrite([&] { fieldkit::SetPSignData(Record(record), byteIndex, byteCount, value); });
}

FIELDKIT_EXPORT int32_t SetTextData(char* record, int32_t byteIndex, int32_t byteCount,
                                    const char* hexText) {
  return GuardedWrite(
      [&] { fieldkit::SetTextData(Record(record), byteIndex, byteCount, View(hexText)); });
}

FIELDKIT_EXPORT int32_t GetFileFromSDCard(const char* cardName, const char* pcBase) {
  return platform::GuardedCall(SDCARD_COPY_FAILED, [&] {
    return CopyWithFoundCard(fieldkit::CopyFromCard, cardName, pcBase);
  });
}

FIELDKIT_EXPORT int32_t GetFileFromSDCardSelDrv(const char* cardName, const char* pcBase,
                                                const char* drive) {
  return platform::GuardedCall(SDCARD_COPY_FAILED, [&] {
    return CopyWithPickedCard(fieldkit::CopyFromCard, cardName, pcBase, drive);
  });
}

FIELDKIT_EXPORT int32_t SetFileToSDCard(const char* pcBase, const char* cardName) {
  return platform::GuardedCall(SDCARD_COPY_FAILED, [&] {
    return CopyWithFoundCard(fieldkit::CopyToCard, pcBase, cardName);
  });
}

FIELDKIT_EXPORT int32_t SetFileToSDCardSelDrv(const char* pcBase, const char* cardName,
                                              const char* drive) {
  return platform::GuardedCall(SDCARD_COPY_FAILED, [&] {
    return CopyWithPickedCard(fieldkit::CopyToCard, pcBase, cardName, drive);
  });
}

}  // extern "C"
