#pragma once
// Whole-file helpers. Every path is resolved without regard to letter case
// before it is used (see ResolveCase).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Creates or empties the file and writes content; false when any byte failed.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content);

// Appends content; false when the file cannot be opened or written.
bool AppendToFile(const std::filesystem::path& path, std::string_view content);

// Writes content beside the target and renames it into place, so readers see
// the old file or the new one, never a part of either.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content);

// The streaming form of ReplaceFileAtomically: bytes go to a temporary file
// beside the target, and Commit renames it into place. Destroyed without a
// successful Commit, it removes the temporary file and leaves the target as
// it was.
class ReplacingFileWriter {
 public:
  // Whether Commit flushes the file to the device before the rename: a file
  // that keeps the user's data must outlive a crash; a work file need not.
  enum class Flush { kToDevice, kNone };

  explicit ReplacingFileWriter(const std::filesystem::path& target, Flush flush = Flush::kToDevice);
  ~ReplacingFileWriter();
  ReplacingFileWriter(const ReplacingFileWriter&) = delete;
  ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;

  // False when the temporary file could not be created.
  bool IsOpen() const { return fd_ >= 0; }
  bool Write(std::string_view bytes);
  // Flushes to the device (unless told not to) and renames into place;
  // false on any failure.
  bool Commit();

 private:
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  Flush flush_;
};

// Removes a file; a missing file or any error is ignored.
void DeleteFileQuietly(const std::filesystem::path& path);

bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

// Copies one file (overwriting); false on any failure.
bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
