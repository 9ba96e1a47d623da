#include "platform/testing/temp_dir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// Gives folder and the folders below it their owner's read, write and search
// permission, so that their entries can be removed whatever modes a test left
// them with. Links are not followed, nor another file system entered.
void OpenFoldersForRemoval(const fs::path& folder, dev_t device) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_dev != device)
    return;
  if ((status.st_mode & S_IRWXU) != S_IRWXU)
    ::chmod(folder.c_str(), (status.st_mode & 07777) | S_IRWXU);
  std::error_code ec;
  for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
    OpenFoldersForRemoval(entry->path(), device);
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "qrm910-test-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  struct stat status {};
  if (::lstat(path_.c_str(), &status) == 0)
    OpenFoldersForRemoval(path_, status.st_dev);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path TempDir::Write(std::string_view relative, std::string_view content) const {
  const fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out)
    throw std::runtime_error("cannot write " + file.string());
  return file;
}

fs::path TempDir::MakeFolder(std::string_view relative) const {
  const fs::path folder = path_ / relative;
  fs::create_directories(folder);
  return folder;
}

std::string TempDir::Read(std::string_view relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  if (!in)
    return "<missing>";
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool TempDir::Exists(std::string_view relative) const {
  std::error_code ec;
  return fs::exists(path_ / relative, ec);
}

}  // namespace testing_support
