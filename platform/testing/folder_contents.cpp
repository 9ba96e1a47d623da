/*
 * Turns a folder tree into a map of relative path to content and back, for comparing what the
 * stores left on disk, and lists entry names, replacement work entries and permission bits.
 */
#include "platform/testing/folder_contents.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "platform/files.h"
#include "platform/replacement_work.h"

namespace testing_support {

namespace fs = std::filesystem;

FolderTree FolderContents(const fs::path& folder, SubFolders subFolders) {
  FolderTree tree;
  if (!fs::exists(folder))
    return tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Names are relative to folder, so folder/a/b.txt maps to "a/b.txt".
    const std::string name = fs::relative(entry.path(), folder).string();
    if (entry.is_directory()) {
      if (subFolders == SubFolders::kListed)
        tree.emplace(name, "/");
    } else {
      tree.emplace(name, platform::ReadWholeFile(entry.path()).value_or("?"));
    }
  }
  return tree;
}

bool WriteFolderContents(const fs::path& folder, const FolderTree& tree) {
  for (const auto& [name, content] : tree) {
    const fs::path path = folder / name;
    std::error_code error;
    // Content "/" stands for a folder, as FolderContents writes one, so a tree read back can be
    // written again.
    if (content == "/") {
      fs::create_directories(path, error);
    } else {
      fs::create_directories(path.parent_path(), error);
      if (!platform::WriteWholeFile(path, content))
        return false;
    }
    // error holds the outcome of the last create_directories; a folder that exists already sets
    // none.
    if (error)
      return false;
  }
  return true;
}

std::vector<std::string> EntryNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ReplacementWorkNames(const fs::path& folder) {
  std::vector<std::string> names = EntryNames(folder);
  std::erase_if(names,
                [](const std::string& name) { return !platform::IsReplacementWorkName(name); });
  return names;
}

mode_t PermissionBits(const fs::path& path) {
  struct stat status {};
  // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 07777;
}

}  // namespace testing_support
