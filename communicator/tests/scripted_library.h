#pragma once
// A stand-in for the link library that records every call and the records
// the link wrapper filled, and answers as the test scripts it.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "communicator/portwire_library.h"

namespace communicator_testing {

// One Pw_WriteRead call as the library saw it.
struct JobCall {
  std::string command;
  PwTransferControl control{};  // commandText points nowhere after the call
  bool hasHeader = false;
  bool hasData = false;
  PwHeaderFileParams header{};  // path points nowhere after the call
  PwDataFileParams data{};
  std::string headerPath;
  std::string dataPath;
};

struct LibraryState {
  std::mutex mutex;
  std::vector<std::string> calls;  // "Initialize", "OpenUsb dev", "WriteRead /10-00/", "Close", ...
  std::vector<JobCall> jobs;
  std::string rsTerminal;
  PwOpenRsParams rs{};
  std::string nwkRegister;
  std::string nwkPc;
  int32_t nwkPort = 0;

  int32_t openResult = 0;
  std::function<void()> duringOpen;            // runs inside the open call
  std::function<int32_t(const JobCall&)> job;  // the result of a job (default 0)
  std::atomic<bool> cancelRequest{false};

  std::vector<std::string> Calls();
  std::vector<JobCall> Jobs();
};

class ScriptedLibrary : public communicator::PortwireLibrary {
 public:
  explicit ScriptedLibrary(std::shared_ptr<LibraryState> state) : state_(std::move(state)) {}

  int32_t Initialize() override;
  int32_t OpenRs(const PwOpenRsParams& params) override;
  int32_t OpenNwk(const PwOpenNwkParams& params) override;
  int32_t OpenUsb(const PwOpenUsbParams& params) override;
  int32_t WriteRead(PwTransferControl& control, const PwHeaderFileParams* header,
                    PwDataFileParams* data) override;
  int32_t Cancel(int32_t request) override;
  int32_t Close() override;
  void End() override;

 private:
  void Record(std::string call);
  int32_t Opened();

  std::shared_ptr<LibraryState> state_;
};

}  // namespace communicator_testing
