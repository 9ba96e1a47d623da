#include "tool_common/qt/replacing_file_device.h"

#include <string_view>

namespace tool {

ReplacingFileDevice::ReplacingFileDevice(const std::filesystem::path& target) {
  writer_.emplace(target, platform::ReplaceFlush::kAlways);
  if (writer_->IsOpen())
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReplacingFileDevice::Commit() {
  // The writer refuses a file that a failed write left short.
  const bool committed = isOpen() && writer_ && writer_->Commit();
  Discard();
  return committed;
}

void ReplacingFileDevice::Discard() {
  close();
  if (writer_)
    failure_ = writer_->failure();
  writer_.reset();
}

qint64 ReplacingFileDevice::readData(char*, qint64) {
  return -1;
}

qint64 ReplacingFileDevice::writeData(const char* data, qint64 size) {
  // Nothing more is written after a failed write: the file is lost anyway.
  if (!writer_ || writer_->failure() || size < 0 ||
      !writer_->Write(std::string_view(data, static_cast<std::size_t>(size))))
    return -1;
  return size;
}

}  // namespace tool
