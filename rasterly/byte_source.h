#pragma once
// The bytes of a picture file, read in order or from an offset. The readers
// take this rather than a file so that tests and the fuzzer can feed memory.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "platform/file_failure.h"

namespace rasterly {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills out completely; false when the source ends first.
  virtual bool Read(std::span<uint8_t> out) = 0;
  // Moves to an offset; reading past the end then fails.
  virtual bool Seek(uint64_t offset) = 0;
  virtual uint64_t Size() const = 0;

  bool ReadByte(uint8_t& out) { return Read(std::span<uint8_t>(&out, 1)); }
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const uint8_t> data) : data_(data) {}
  bool Read(std::span<uint8_t> out) override;
  bool Seek(uint64_t offset) override;
  uint64_t Size() const override { return data_.size(); }

 private:
  std::span<const uint8_t> data_;
  uint64_t position_ = 0;
};

// A file read through the buffered C stream layer.
class FileSource final : public ByteSource {
 public:
  // Nullopt when the file (found without regard to letter case) cannot be
  // opened: what stands there and is no file (a named pipe) is refused at
  // once (platform::OpenFile).
  static std::optional<FileSource> Open(const std::filesystem::path& path);
  // The same, failure then naming the file and saying why.
  static std::optional<FileSource> Open(const std::filesystem::path& path,
                                        platform::FileFailure& failure);
  bool Read(std::span<uint8_t> out) override;
  bool Seek(uint64_t offset) override;
  uint64_t Size() const override { return size_; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  FileSource(std::FILE* file, uint64_t size) : file_(file), size_(size) {}
  std::unique_ptr<std::FILE, Closer> file_;
  uint64_t size_;
};

}  // namespace rasterly
