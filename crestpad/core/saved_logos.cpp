#include "crestpad/core/saved_logos.h"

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

}  // namespace crestpad
