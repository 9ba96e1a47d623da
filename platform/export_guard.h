#pragma once
// The C boundary of the suite's shared libraries. Whatever the inner layer
// throws (std::bad_alloc, std::filesystem::filesystem_error, std::out_of_range,
// anything) stops at the export and becomes its failure code: the caller is C
// code or a tool that binds the names at run time, and an exception reaching
// it would end the process.
//
// The test build of each export library (<name>_fault_seam, made by
// qrm910_add_export_library) compiles QRM910_EXPORT_FAULT_SEAM in: a test can
// then make every export's inner layer throw (platform/testing/export_fault.h).

#include <utility>

#ifdef QRM910_EXPORT_FAULT_SEAM
#include "platform/testing/export_fault.h"
#endif

namespace platform {

// body(), or failure when it throws; onFailure() runs first then (it must not
// throw), e.g. to leave an output buffer empty rather than half written.
template <typename Result, typename Body, typename OnFailure>
Result GuardExport(Result failure, Body&& body, OnFailure&& onFailure) noexcept {
  try {
#ifdef QRM910_EXPORT_FAULT_SEAM
    export_fault::ThrowIfArmed();
#endif
    return std::forward<Body>(body)();
  } catch (...) {
    std::forward<OnFailure>(onFailure)();
    return failure;
  }
}

template <typename Result, typename Body>
Result GuardExport(Result failure, Body&& body) noexcept {
  return GuardExport(failure, std::forward<Body>(body), [] {});
}

// An export without a result: what body throws is dropped.
template <typename Body>
void GuardExport(Body&& body) noexcept {
  GuardExport(
      0,
      [&] {
        std::forward<Body>(body)();
        return 0;
      },
      [] {});
}

}  // namespace platform
