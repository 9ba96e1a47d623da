#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh folder below the system's temporary folder, removed with its
// content whatever modes the test left its entries with.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

  // Creates (with folders) and fills a file; returns its path.
  std::filesystem::path Write(std::string_view relative, std::string_view content) const;
  // Creates a folder (with parents); returns its path.
  std::filesystem::path MakeFolder(std::string_view relative) const;
  // The file's bytes, or "<missing>" when it cannot be read.
  std::string Read(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
