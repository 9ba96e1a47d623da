/*
 * Stages a folder replacement as if stopped between its two renames: nothing at the target, both
 * work folders filled, and the target's name noted.
 */
#include "platform/testing/cut_swap.h"

#include <system_error>

#include "platform/replacement_work.h"

namespace testing_support {

namespace fs = std::filesystem;
namespace replacement = platform::replacement;

SwapFolders SwapFoldersOf(const fs::path& target) {
  return {replacement::WorkPath(target, replacement::kFreshSuffix),
          replacement::WorkPath(target, replacement::kOldSuffix)};
}

bool WriteSwapCutBetweenRenames(const fs::path& target, const FolderTree& fresh,
                                const FolderTree& old) {
  const SwapFolders swap = SwapFoldersOf(target);
  std::error_code error;
  // Clearing target and both work folders first keeps earlier content out of the staged state; a
  // path that does not exist is no error for remove_all.
  for (const fs::path& entry : {target, swap.fresh, swap.old}) {
    fs::remove_all(entry, error);
    if (error)
      return false;
  }
  return fs::create_directories(swap.fresh, error) && fs::create_directories(swap.old, error) &&
         WriteFolderContents(swap.fresh, fresh) && WriteFolderContents(swap.old, old) &&
         replacement::NoteSwapTarget(target, error);
}

}  // namespace testing_support
