#include "tool_common/qt/replacing_file_device.h"

#include <string_view>

namespace tool {

namespace {

// The bytes gathered before they are written.
constexpr std::size_t kWriteChunk = 64 * 1024;

}  // namespace

ReplacingFileDevice::ReplacingFileDevice(const std::filesystem::path& target) {
  writer_.emplace(target, platform::ReplaceFlush::kAlways);
  if (writer_->IsOpen())
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);  // gathered here (WritePending)
}

bool ReplacingFileDevice::Commit() {
  // The writer refuses a file that a failed write left short.
  const bool committed = isOpen() && writer_ && WritePending() && writer_->Commit();
  Discard();
  return committed;
}

void ReplacingFileDevice::Discard() {
  close();
  pending_.clear();
  if (writer_)
    failure_ = writer_->failure();
  writer_.reset();
}

qint64 ReplacingFileDevice::readData(char*, qint64) {
  return -1;
}

qint64 ReplacingFileDevice::writeData(const char* data, qint64 size) {
  // Nothing more is written after a failed write: the file is lost anyway.
  if (!writer_ || writer_->failure() || size < 0)
    return -1;
  pending_.append(data, static_cast<std::size_t>(size));
  if (pending_.size() >= kWriteChunk && !WritePending())
    return -1;
  return size;
}

bool ReplacingFileDevice::WritePending() {
  const bool written = writer_ && writer_->Write(pending_);
  pending_.clear();
  return written;
}

}  // namespace tool
