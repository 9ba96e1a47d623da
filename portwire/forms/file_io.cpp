/*
 * Buffered sequential input and output over raw file descriptors. InputFile keeps its unread bytes
 * in buffer_[begin_, end_), and Get, Read, OnlyLineEndsRemain and AtEnd all obtain more data only
 * through Fill, which reuses, compacts or grows the buffer. OutputFile collects writes and passes
 * them to the descriptor with write() once the buffer reaches its threshold, and again in Close.
 * The end-of-file and failure flags are sticky, so a stream that has ended or failed stays that
 * way.
 */
#include "portwire/forms/file_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/paths.h"

namespace portwire {
namespace {
// The input buffer's starting size and the output size at which a flush happens.
constexpr std::size_t kBufferSize = 64 * 1024;
}

std::optional<std::filesystem::path> CallerPath(std::string_view cp932Path) {
  if (cp932Path.empty())
    return std::nullopt;
  auto path = platform::PathFromCp932(cp932Path);
  if (!path)
    return std::nullopt;
  return platform::ResolveCase(*path);
}

std::optional<std::filesystem::path> CallerPath(const char* cp932Path) {
  if (!cp932Path)
    return std::nullopt;
  return CallerPath(std::string_view(cp932Path));
}

InputFile::InputFile(platform::UniqueFd fd) : fd_(std::move(fd)), buffer_(kBufferSize) {}

std::optional<InputFile> InputFile::Open(const std::filesystem::path& path) {
  platform::FileFailure ignored;
  platform::UniqueFd fd = platform::OpenFile(path, platform::FileAccess::kRead, ignored);
  if (!fd)
    return std::nullopt;
  return InputFile(std::move(fd));
}

bool InputFile::Fill() {
  if (eof_ || failed_)
    return false;
  // With every byte consumed, the window restarts at zero so the read can use the whole buffer.
  if (begin_ == end_) {
    begin_ = end_ = 0;
  } else if (end_ == buffer_.size()) {
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    } else {
      buffer_.resize(buffer_.size() * 2);  // a long look-ahead
    }
  }
  while (true) {
    // One read call per Fill, so it may add fewer bytes than there is room for; callers loop.
    const ssize_t got = ::read(fd_.get(), buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0) {
      failed_ = true;
      return false;
    }
    // eof_ stays set, so every later Fill returns false at once without reading.
    if (got == 0) {
      eof_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
  }
}

int InputFile::Get() {
  if (begin_ == end_ && !Fill())
    return -1;
  // The cast keeps byte 0xFF as 255, apart from the -1 end marker.
  return static_cast<unsigned char>(buffer_[begin_++]);
}

std::size_t InputFile::Read(std::string& out, std::size_t count) {
  std::size_t copied = 0;
  while (copied < count) {
    if (begin_ == end_ && !Fill())
      break;
    const std::size_t take = std::min(count - copied, end_ - begin_);
    out.append(buffer_.data() + begin_, take);
    begin_ += take;
    copied += take;
  }
  return copied;
}

bool InputFile::OnlyLineEndsRemain() {
  // The scan leaves begin_ where it is. Fill may compact or grow the buffer, which moves the
  // bytes, so the position is kept as an offset from begin_ and rebuilt after it.
  for (std::size_t at = begin_;; ++at) {
    if (at == end_) {
      const std::size_t offset = at - begin_;
      // Reaching the end with only CR and LF seen gives true; a read error gives false.
      if (!Fill())
        return !failed_;
      at = begin_ + offset;
    }
    if (buffer_[at] != '\r' && buffer_[at] != '\n')
      return false;
  }
}

bool InputFile::AtEnd() {
  // May read ahead to answer; nothing is consumed.
  return begin_ == end_ && !Fill();
}

OutputFile::OutputFile(platform::UniqueFd fd) : fd_(std::move(fd)) {
  buffer_.reserve(kBufferSize);
}

std::optional<OutputFile> OutputFile::Create(const std::filesystem::path& path) {
  platform::FileFailure ignored;
  platform::UniqueFd fd = platform::OpenFile(path, platform::FileAccess::kWrite, ignored);
  if (!fd)
    return std::nullopt;
  return OutputFile(std::move(fd));
}

bool OutputFile::Write(std::string_view bytes) {
  // Refused after a failure and once Close has released the descriptor.
  if (failed_ || !fd_)
    return false;
  buffer_.append(bytes);
  // A single write larger than the threshold is appended whole and flushed in one go.
  if (buffer_.size() >= kBufferSize)
    return Flush();
  return true;
}

bool OutputFile::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t wrote = ::write(fd_.get(), buffer_.data() + done, buffer_.size() - done);
    if (wrote < 0 && errno == EINTR)
      continue;
    // A write of zero bytes counts as a failure, so the loop cannot spin.
    if (wrote <= 0) {
      failed_ = true;
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  // The buffer is emptied even after a failure, so bytes not written are dropped while failed_
  // stays set.
  buffer_.clear();
  return !failed_;
}

bool OutputFile::Close() {
  // A second Close, such as the destructor after an explicit Close, only reports the earlier
  // result.
  if (!fd_)
    return !failed_;
  Flush();
  if (!fd_.Reset())
    failed_ = true;
  return !failed_;
}

}  // namespace portwire
