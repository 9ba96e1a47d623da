/*
 * Records and answers every call the link wrapper makes. Each call appends a text line to the
 * shared LibraryState under its mutex, so tests on another thread can read it. The opens copy
 * their parameters into the state and return the scripted openResult. WriteRead copies the
 * control, header and data records into a JobCall, then answers with PW_ERR_CANCELLED if a cancel
 * is pending, else with the scripted job, else with 0. Cancel(1) sets the pending flag, and every
 * open clears it.
 */
#include "communicator/tests/scripted_library.h"

namespace communicator_testing {

std::vector<std::string> LibraryState::Calls() {
  // The copy is returned under the lock because the worker thread may still be appending.
  std::lock_guard<std::mutex> held(mutex);
  return calls;
}

std::vector<JobCall> LibraryState::Jobs() {
  std::lock_guard<std::mutex> held(mutex);
  return jobs;
}

void ScriptedLibrary::Record(std::string call) {
  std::lock_guard<std::mutex> held(state_->mutex);
  state_->calls.push_back(std::move(call));
}

int32_t ScriptedLibrary::Opened() {
  // duringOpen runs before the flag is cleared, so a Cancel made from inside it is wiped out; the
  // session tests rely on this order.
  if (state_->duringOpen)
    state_->duringOpen();
  state_->cancelRequest = false;  // every open clears the request
  return state_->openResult;
}

int32_t ScriptedLibrary::Initialize() {
  Record("Initialize");
  return 1;
}

int32_t ScriptedLibrary::OpenRs(const PwOpenRsParams& params) {
  Record("OpenRs");
  state_->rsTerminal = params.terminalId;
  state_->rs = params;
  return Opened();
}

int32_t ScriptedLibrary::OpenNwk(const PwOpenNwkParams& params) {
  Record("OpenNwk");
  state_->nwkRegister = params.registerAddress;
  state_->nwkPc = params.pcAddress;
  state_->nwkPort = params.port;
  return Opened();
}

int32_t ScriptedLibrary::OpenUsb(const PwOpenUsbParams& params) {
  Record(std::string("OpenUsb ") + params.deviceName);
  return Opened();
}

int32_t ScriptedLibrary::WriteRead(PwTransferControl& control, const PwHeaderFileParams* header,
                                   PwDataFileParams* data) {
  JobCall call;
  // The command and the paths are copied into strings and their pointers set to null, because they
  // point into the caller's buffers, which need not outlive the call.
  call.command = control.commandText ? control.commandText : "";
  call.control = control;
  call.control.commandText = nullptr;
  if (header) {
    call.hasHeader = true;
    call.header = *header;
    call.header.path = nullptr;
    call.headerPath = header->path;
  }
  if (data) {
    call.hasData = true;
    call.data = *data;
    call.data.path = nullptr;
    call.dataPath = data->path;
  }
  Record("WriteRead " + call.command);
  {
    std::lock_guard<std::mutex> held(state_->mutex);
    state_->jobs.push_back(call);
  }
  // The flag is checked before the scripted job, so a job never runs once a cancel is pending.
  if (state_->cancelRequest)
    return PW_ERR_CANCELLED;
  return state_->job ? state_->job(call) : 0;
}

int32_t ScriptedLibrary::Cancel(int32_t request) {
  Record("Cancel " + std::to_string(request));
  if (request == 1)
    state_->cancelRequest = true;
  return 0;
}

int32_t ScriptedLibrary::Close() {
  Record("Close");
  return 0;
}

void ScriptedLibrary::End() {
  Record("End");
}

}  // namespace communicator_testing
