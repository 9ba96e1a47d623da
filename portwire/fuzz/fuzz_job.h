#pragma once
// The transfer job that one byte of a link fuzzer's input chooses: either
// direction; a data set (hex text or CSV files), a text file, the header
// alone or the command alone; keepOpen and the link start. Send jobs read a
// small data set of two parts and a text file written once; receive jobs
// write into the same folder. The job's own waits are short, so that a
// register that falls silent costs little.

#include <cstdint>
#include <filesystem>
#include <string>

#include "portwire/portwire.h"

namespace portwire_fuzz {

class FuzzJob {
 public:
  FuzzJob(std::uint8_t choice, const std::filesystem::path& dir);
  FuzzJob(const FuzzJob&) = delete;
  FuzzJob& operator=(const FuzzJob&) = delete;

  PwTransferControl& control() { return control_; }
  const PwHeaderFileParams* header() const { return withHeader_ ? &header_ : nullptr; }
  PwDataFileParams* data() { return withData_ ? &data_ : nullptr; }

 private:
  std::string command_;
  std::string headerPath_;
  std::string dataPath_;
  PwTransferControl control_{};
  PwHeaderFileParams header_{};
  PwDataFileParams data_{};
  bool withHeader_ = false;
  bool withData_ = false;
};

// Writes the files that send jobs read into dir, once per process.
void WriteSendFiles(const std::filesystem::path& dir);

}  // namespace portwire_fuzz
