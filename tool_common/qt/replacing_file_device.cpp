#include "tool_common/qt/replacing_file_device.h"

#include <string_view>

namespace tool {

ReplacingFileDevice::ReplacingFileDevice(const std::filesystem::path& target) {
  writer_.emplace(target, platform::ReplaceFlush::kAlways);
  if (writer_->IsOpen())
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReplacingFileDevice::Commit() {
  // After a failed write the file is short: it never takes the target's place.
  const bool committed = isOpen() && !failed_ && writer_ && writer_->Commit();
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
  if (failed_ || !writer_ || size < 0 ||
      !writer_->Write(std::string_view(data, static_cast<std::size_t>(size)))) {
    failed_ = true;
    return -1;
  }
  return size;
}

}  // namespace tool
