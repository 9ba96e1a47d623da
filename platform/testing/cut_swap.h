#pragma once
// A folder's replacement by two renames (where the file system cannot
// exchange two folders: a FAT card) cut between them, as a program stopped
// there or a card pulled leaves it: nothing at the folder's name, the new
// content whole in one work folder beside it and the earlier content set
// aside in the other, under the names the replacement gives them
// (platform/replacement_work.h). The next replacement, read or listing of the
// folder finishes the swap.

#include <filesystem>

#include "platform/testing/folder_contents.h"

namespace testing_support {

// The two work folders of a swap of target by two renames, beside it.
struct SwapFolders {
  std::filesystem::path fresh;  // the new content
  std::filesystem::path old;    // the earlier content, set aside
};
SwapFolders SwapFoldersOf(const std::filesystem::path& target);

// Makes the swap of target cut between its renames: fresh in the new work
// folder, old in the other (with the note of the target's name where their
// names are shortened), after removing target and both work folders. False
// when an entry cannot be made.
bool WriteSwapCutBetweenRenames(const std::filesystem::path& target, const FolderTree& fresh,
                                const FolderTree& old);

}  // namespace testing_support
