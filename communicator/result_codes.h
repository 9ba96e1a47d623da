#pragma once
// The result codes of a run as the calling tools read them.

namespace communicator {

inline constexpr int kResultSuccess = 151;
inline constexpr int kResultCancelled = 113;
inline constexpr int kResultBadRun = 180;  // bad arguments, unusable link fields, job code 0
inline constexpr int kResultWorkerNotStarted = 55;
inline constexpr int kLibraryCancelled = 36;

// -1 becomes 180, 0 becomes 151, 36 becomes 113; every other code stays.
// Mapping twice changes nothing.
constexpr int MapResult(int code) {
  switch (code) {
    case -1:
      return kResultBadRun;
    case 0:
      return kResultSuccess;
    case kLibraryCancelled:
      return kResultCancelled;
    default:
      return code;
  }
}

}  // namespace communicator
