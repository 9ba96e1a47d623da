#pragma once
// No exception may cross an exported C function: the exports run their work
// through GuardedCall.

#include <type_traits>

namespace platform {

// body's result, or failure when body throws (running out of memory, say).
template <typename Body>
std::invoke_result_t<Body&> GuardedCall(std::type_identity_t<std::invoke_result_t<Body&>> failure,
                                        Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

}  // namespace platform
