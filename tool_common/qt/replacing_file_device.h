#pragma once
// A file written through Qt's devices as stored data is (platform's
// ReplacingFileWriter): the bytes go to a temporary file beside the target,
// every write is checked, and Commit flushes it and puts it in place only
// when all of them succeeded. Qt's PDF output checks none of its writes: it
// paints into one of these. Qt writes a PDF a few bytes at a time: the device
// gathers them into larger writes (a write that fails when they are handed on
// fails the commit, with its reason).

#include <QIODevice>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_failure.h"
#include "platform/files.h"

namespace tool {

class ReplacingFileDevice final : public QIODevice {
 public:
  // Open for writing when the temporary file could be made (isOpen).
  explicit ReplacingFileDevice(const std::filesystem::path& target);

  bool isSequential() const override { return true; }

  // Closes the device and puts the file in place; false when a write or the
  // commit failed, the target then as it was.
  bool Commit();
  // Closes the device and removes what was written; the target stays as it
  // was.
  void Discard();
  // Why the device could not be opened, or why its first write or the
  // commit failed.
  const platform::FileFailure& failure() const { return writer_ ? writer_->failure() : failure_; }

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  // Hands the gathered bytes to the writer; false when that write failed.
  bool WritePending();

  // Null once committed or discarded: no temporary file is left then.
  std::optional<platform::ReplacingFileWriter> writer_;
  platform::FileFailure failure_;
  std::string pending_;
};

}  // namespace tool
