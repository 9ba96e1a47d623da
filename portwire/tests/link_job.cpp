/*
 * Keeps the texts and records for one Pw_WriteRead call, set through chainable setters that each
 * return the same job. The constructor sets the defaults, and Run hands the records to
 * Pw_WriteRead through RunWith. SerialJob raises the serial times above the default response
 * timeout of 10.
 */
#include "portwire/tests/link_job.h"

#include <utility>

namespace portwire_testing {

// These defaults hold unless a setter changes them: link start 0, TCP receive timeout 3000 ms, 3
// retries and response timeout 10.
Job::Job(int32_t direction, std::string command) : command_(std::move(command)) {
  control_.direction = direction;
  control_.linkStart = 0;
  control_.tcpReceiveTimeout = 3000;
  control_.retries = 3;
  control_.responseTimeout = 10;
}

// Giving a path also marks the header as given, so RunWith passes the record instead of null.
Job& Job::WithHeader(std::string path, int32_t csvFormat) {
  headerPath_ = std::move(path);
  header_.csvFormat = csvFormat;
  withHeader_ = true;
  return *this;
}

Job& Job::WithData(std::string path, int32_t csvFormat) {
  dataPath_ = std::move(path);
  data_.csvFormat = csvFormat;
  withData_ = true;
  return *this;
}

// The record takes 1 or 0, not a bool.
Job& Job::KeepOpen(bool keepOpen) {
  control_.keepOpen = keepOpen ? 1 : 0;
  return *this;
}

Job& Job::LinkStart(int32_t linkStart) {
  control_.linkStart = linkStart;
  return *this;
}

Job& Job::ReceiveTimeout(int32_t milliseconds) {
  control_.tcpReceiveTimeout = milliseconds;
  return *this;
}

Job& Job::Retries(int32_t retries) {
  control_.retries = retries;
  return *this;
}

// One response time covers both the answer to each block and the poll. One receive time covers the
// header's blocks and the data's blocks.
Job& Job::SerialTimes(int32_t responseMs, int32_t receiveMs) {
  control_.responseTimeout = responseMs;
  control_.pollTimeout = responseMs;
  header_.receiveTimeout = receiveMs;
  data_.receiveTimeout = receiveMs;
  return *this;
}

Job& Job::PollRetries(int32_t retries) {
  control_.pollRetries = retries;
  return *this;
}

Job& Job::PlainEot(bool plain) {
  control_.endWithPlainEot = plain ? 1 : 0;
  return *this;
}

// The lambda only forwards the records to Pw_WriteRead, so Run and RunWith callers see the same
// call.
int32_t Job::Run() {
  return RunWith([](PwTransferControl& control, const PwHeaderFileParams* header,
                    PwDataFileParams* data) { return Pw_WriteRead(&control, header, data); });
}

Job SerialJob(int32_t direction, std::string command) {
  Job job(direction, std::move(command));
  // 3000 ms replaces the default response timeout of 10.
  job.SerialTimes(3000, 3000);
  return job;
}

}  // namespace portwire_testing
