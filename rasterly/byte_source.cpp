/*
 * Two ByteSource implementations. MemorySource reads a borrowed span through a position that Seek
 * may set anywhere and Read bounds-checks. FileSource wraps a descriptor from platform::OpenFile
 * in a buffered C stream, owns and closes it, and records its size once at open.
 */
#include "rasterly/byte_source.h"

#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/files.h"
#include "platform/paths.h"

namespace rasterly {

bool MemorySource::Read(std::span<uint8_t> out) {
  // A position past the end (left there by Seek) or too few remaining bytes fails the read without
  // copying and parks the position at the end, so later reads fail too.
  if (position_ > data_.size() || data_.size() - position_ < out.size()) {
    position_ = data_.size();
    return false;
  }
  std::memcpy(out.data(), data_.data() + position_, out.size());
  position_ += out.size();
  return true;
}

bool MemorySource::Seek(uint64_t offset) {
  position_ = offset;
  return true;
}

std::optional<FileSource> FileSource::Open(const std::filesystem::path& path) {
  platform::FileFailure ignored;
  return Open(path, ignored);
}

std::optional<FileSource> FileSource::Open(const std::filesystem::path& path,
                                           platform::FileFailure& failure) {
  platform::UniqueFd fd = platform::OpenFile(path, platform::FileAccess::kRead, failure);
  if (!fd)
    return std::nullopt;
  struct stat info {};
  std::FILE* file =
      ::fstat(fd.get(), &info) == 0 && info.st_size >= 0 ? ::fdopen(fd.get(), "rb") : nullptr;
  if (!file) {
    failure = platform::FailureAt(platform::ResolveCase(path));
    return std::nullopt;
  }
  // The stream owns the descriptor only once fdopen succeeds. Releasing it keeps UniqueFd from
  // closing it a second time, while on any failure above UniqueFd still closes it.
  fd.Release();
  return FileSource(file, static_cast<uint64_t>(info.st_size));
}

bool FileSource::Read(std::span<uint8_t> out) {
  return std::fread(out.data(), 1, out.size(), file_.get()) == out.size();
}

bool FileSource::Seek(uint64_t offset) {
  // Offsets beyond off_t fail here instead of turning negative in the cast.
  if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()))
    return false;
  return ::fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) == 0;
}

}  // namespace rasterly
