#include "crestpad/core/saved_logos.h"

#include "crestpad/core/logo_numbers.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace crestpad {
namespace fs = std::filesystem;

std::vector<std::string> ListSavedLayouts(const fs::path& folder) {
  std::vector<std::string> names;
  for (const platform::FoundEntry& entry : platform::FindEntries(folder / "*.sav")) {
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
  platform::DeleteFileQuietly(layout);
}

fs::path SavedLayoutPath(const fs::path& folder, std::string_view prefix, int number) {
  return folder / (std::string(prefix) + LogoNumberText(number) + ".sav");
}

bool IsSavedLogo(const fs::path& layout) {
  // Whatever stands under the name (a folder too) keeps the number from use.
  return platform::IsFile(layout) || platform::IsFolder(layout);
}

}  // namespace crestpad
