/*
 * Works on one logo type's saved-logo folder by the raw names on disk, and turns those names into
 * readable text only for display. The lists come from the layouts; a layout's picture and graphic
 * copy are the same path with another extension, so deleting or checking a logo needs only the
 * layout path. A display name is tried as strict UTF-8 first, then as code page 932 whole, then as
 * code page 932 piece by piece with U+FFFD where a piece fails. The cleanup sweep pairs each
 * save-named picture or copy with the layout its number implies and removes the file when no such
 * layout exists.
 */
#include "crestpad/core/saved_logos.h"

#include <optional>
#include <system_error>

#include "crestpad/core/logo_numbers.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/failure_words.h"

namespace crestpad {
namespace fs = std::filesystem;

namespace {

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate,
// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the second byte's range
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // After E0 the second byte must be at least A0, so no three-byte form is overlong; after ED
      // it may be at most 9F, so ED A0 80, the surrogate U+D800, fails.
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // After F0 the second byte starts at 90, so no four-byte form is overlong; after F4 it stops
      // at 8F, keeping the value at or below U+10FFFF; leads from F5 up fall to the refusal below.
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused.
    if (text.size() - i < length)
      return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // Only the second byte has the narrowed range; later continuation bytes take 80 to BF.
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
        return false;
    }
    i += length;
  }
  return true;
}

// U+FFFD for every byte that is no character of either encoding.
std::string Replaced(std::string_view text) {
  std::string shown;
  // Each piece Cp932Characters yields is converted on its own, so one bad byte costs one
  // replacement character, not the whole name.
  for (const std::string_view character : platform::Cp932Characters(text)) {
    const auto utf8 = platform::Cp932ToUtf8(character);
    shown += utf8 ? *utf8 : "\xEF\xBF\xBD";
  }
  return shown;
}

// The number of a picture or graphic copy named as a save names it
// ("<prefix>NNNN.bmp" or ".bsv"), else nullopt.
std::optional<int> SavedFileNumber(std::string_view name, std::string_view prefix) {
  constexpr std::size_t kDigits = 4;
  // The length must be the prefix, four digits and a four-character extension: with prefix "ab",
  // "ab0012.BMP" has 10 characters and yields 12.
  if (name.size() != prefix.size() + kDigits + 4 ||
      !platform::EqualsIgnoringAsciiCase(name.substr(0, prefix.size()), prefix))
    return std::nullopt;
  const std::string_view extension = name.substr(prefix.size() + kDigits);
  if (!platform::EqualsIgnoringAsciiCase(extension, ".bmp") &&
      !platform::EqualsIgnoringAsciiCase(extension, ".bsv"))
    return std::nullopt;
  int number = 0;
  for (const char c : name.substr(prefix.size(), kDigits)) {
    if (c < '0' || c > '9')
      return std::nullopt;
    number = number * 10 + (c - '0');
  }
  // "0000" and numbers above kHighestLogoNumber are not a save's names.
  if (number < 1 || number > kHighestLogoNumber)
    return std::nullopt;
  return number;
}

}  // namespace

std::string NameShown(std::string_view storedName) {
  if (IsUtf8(storedName))
    return std::string(storedName);
  // Reached only when the bytes are not UTF-8; an all-ASCII name has already returned unchanged.
  if (auto utf8 = platform::Cp932ToUtf8(storedName))
    return std::move(*utf8);
  return Replaced(storedName);
}

std::string PathShown(const fs::path& path) {
  fs::path shown;
  // Each component is decoded on its own, so a folder named in UTF-8 and a file named in code page
  // 932 both read correctly.
  for (const fs::path& part : path)
    shown /= NameShown(part.string());
  return tool::DisplayPath(shown);
}

std::vector<std::string> ListSavedLayouts(const fs::path& folder) {
  std::vector<std::string> names;
  for (const platform::FoundEntry& entry : platform::FindEntries(folder / "*.sav")) {
    // An entry named like a layout that is a folder is left out.
    if (!entry.isFolder)
      names.push_back(entry.name);
  }
  return names;
}

fs::path PictureOf(const fs::path& layout) {
  return fs::path(layout).replace_extension("bmp");
}

fs::path GraphicCopyOf(const fs::path& layout) {
  return fs::path(layout).replace_extension("bsv");
}

void DeleteSavedLogo(const fs::path& layout) {
  platform::DeleteFileQuietly(PictureOf(layout));
  platform::DeleteFileQuietly(GraphicCopyOf(layout));
  // The layout goes last, so until the end the logo is still listed by it.
  platform::DeleteFileQuietly(layout);
}

fs::path SavedLayoutPath(const fs::path& folder, std::string_view prefix, int number) {
  return folder / (std::string(prefix) + LogoNumberText(number) + ".sav");
}

bool IsSavedLogo(const fs::path& layout) {
  // Whatever stands under the name (a folder too) keeps the number from use.
  return platform::IsFile(layout) || platform::IsFolder(layout);
}

void RemoveFilesWithoutLayout(const fs::path& folder, std::string_view prefix) {
  const fs::path found = platform::ResolveCase(folder);
  for (const platform::FoundEntry& entry : platform::FindEntries(folder / "*.*")) {
    const auto number = SavedFileNumber(entry.name, prefix);
    // Names not in save form are passed over, and so are numbers whose layout, or anything else
    // under that name, still exists.
    if (!number || IsSavedLogo(SavedLayoutPath(folder, prefix, *number)))
      continue;
    std::error_code error;
    const fs::path file = found / entry.name;
    // symlink_status keeps a link from being followed, so only regular files themselves are
    // removed; any error is swallowed through the error code.
    if (fs::is_regular_file(fs::symlink_status(file, error)))
      fs::remove(file, error);
  }
}

}  // namespace crestpad
