#pragma once
// One Pw_WriteRead call's records, for the link tests, the benchmark and the
// transfer fuzzers: the job's texts kept alive, its options set one by one.

#include <cstdint>
#include <string>

#include "portwire/portwire.h"

namespace portwire_testing {

class Job {
 public:
  // direction 1 sends; command may be empty for none.
  Job(int32_t direction, std::string command);

  Job& WithHeader(std::string path, int32_t csvFormat = 0);
  Job& WithData(std::string path, int32_t csvFormat = 0);
  Job& KeepOpen(bool keepOpen = true);
  Job& LinkStart(int32_t linkStart);
  Job& ReceiveTimeout(int32_t milliseconds);
  Job& Retries(int32_t retries);
  // The serial link's times: the answer to each block (and the poll's), and
  // the wait for each block received.
  Job& SerialTimes(int32_t responseMs, int32_t receiveMs);
  Job& PollRetries(int32_t retries);
  Job& PlainEot(bool plain = true);

  // Runs the job through Pw_WriteRead.
  int32_t Run();
  // Runs the job through call(control, header, data), which takes the
  // records as Pw_WriteRead does (header and data null when not given).
  template <typename Call>
  int32_t RunWith(Call&& call) {
    std::string command = command_;  // the library cuts it in place
    control_.commandText = command_.empty() ? nullptr : command.data();
    header_.path = headerPath_.c_str();
    data_.path = dataPath_.c_str();
    return call(control_, withHeader_ ? &header_ : nullptr, withData_ ? &data_ : nullptr);
  }

  int32_t byteTotal() const { return data_.byteTotal; }
  PwTransferControl& control() { return control_; }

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

// A job with serial times long enough that nothing is resent unasked.
Job SerialJob(int32_t direction, std::string command);

}  // namespace portwire_testing
