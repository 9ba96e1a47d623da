#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// Every entry below a folder by its relative path: a file with its content
// ("?" when it cannot be read), a folder as "/" where folders are listed.
// Empty for a folder that does not exist.
using FolderTree = std::map<std::string, std::string>;
enum class SubFolders { kLeftOut, kListed };
FolderTree FolderContents(const std::filesystem::path& folder,
                          SubFolders subFolders = SubFolders::kListed);

// Makes the entries of tree below folder (the folders they need with them):
// a file with its content, a folder for "/"; false when one cannot be made.
bool WriteFolderContents(const std::filesystem::path& folder, const FolderTree& tree);

// The names of the entries right in a folder, sorted.
std::vector<std::string> EntryNames(const std::filesystem::path& folder);

// The names of the work entries a replacement of stored data left right in
// a folder (see platform/replacement_work.h), sorted.
std::vector<std::string> ReplacementWorkNames(const std::filesystem::path& folder);

// The permission bits of what path names (a link followed); 07777 when it
// cannot be looked at.
mode_t PermissionBits(const std::filesystem::path& path);

}  // namespace testing_support
