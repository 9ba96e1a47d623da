/*
 * Creates a uniquely named folder with mkdtemp, gives helpers that write, make, read and test
 * paths below it, and removes the whole tree with the replacements' own removal when the object
 * goes.
 */
#include "platform/testing/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/replacement_work.h"

namespace testing_support {
namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp replaces the six X characters in place, so the string's own buffer is handed to it.
  std::string pattern = (fs::temp_directory_path() / "qrm910-test-XXXXXX").string();
  // Failure throws, so a TempDir that exists always has a folder made.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // As the replacements remove their work folders: read-only folders made
  // writable first, links not followed, mount points left alone.
  platform::replacement::RemoveWorkTree(path_);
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
  // Any file that cannot be opened, missing or unreadable, yields the marker, not an exception.
  if (!in)
    return "<missing>";
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool TempDir::Exists(std::string_view relative) const {
  std::error_code ec;
  // The error_code form makes an error report false instead of throwing.
  return fs::exists(path_ / relative, ec);
}

}  // namespace testing_support
