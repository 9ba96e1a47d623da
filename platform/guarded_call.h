#pragma once
// No exception may cross an exported C function: the exports of the suite's
// shared libraries run their work through GuardedCall. Whatever the work
// throws (std::bad_alloc, std::filesystem::filesystem_error,
// std::out_of_range, anything) stops there and becomes the export's failure
// code: the caller is C code or a tool that binds the names at run time, and
// an exception reaching it would end the process.
//
// The test build of each export library (<name>_fault_seam, made by
// qrm910_add_export_library) compiles QRM910_EXPORT_FAULT_SEAM in: a test can
// then make the work of every export throw (platform/testing/export_fault.h).

#include <type_traits>

#ifdef QRM910_EXPORT_FAULT_SEAM
#include "platform/testing/export_fault.h"
#endif

namespace platform {

// body's result, or failure when body throws; onFailure runs first then (it
// must not throw), e.g. to leave an output buffer empty rather than half
// written.
template <typename Body, typename OnFailure>
std::invoke_result_t<Body&> GuardedCall(std::type_identity_t<std::invoke_result_t<Body&>> failure,
                                        Body body, OnFailure onFailure) noexcept {
  try {
#ifdef QRM910_EXPORT_FAULT_SEAM
    export_fault::ThrowIfArmed();
#endif
    return body();
  } catch (...) {
    onFailure();
    return failure;
  }
}

template <typename Body>
std::invoke_result_t<Body&> GuardedCall(std::type_identity_t<std::invoke_result_t<Body&>> failure,
                                        Body body) noexcept {
  return GuardedCall(failure, body, [] {});
}

// Work without a result: what it throws is dropped.
template <typename Body>
void GuardedCall(Body body) noexcept {
  GuardedCall(
      0,
      [&] {
        body();
        return 0;
      },
      [] {});
}

}  // namespace platform
