#pragma once
// The fault seam of the export libraries' test builds (platform/guarded_call.h):
// a test arms it, and every export call's inner layer then throws, so that the
// test sees each export catch it and return its failure code. A shared library
// of its own, so that the test and the libraries see one seam. Never part of
// the suite.

#define EXPORT_FAULT_API __attribute__((visibility("default")))

namespace export_fault {

enum class Fault {
  kNone,
  kLogicError,     // a std::exception such as std::out_of_range
  kBadAlloc,       // running out of memory
  kNotAnException  // a thrown value of no exception class
};

// Test side: every later call of ThrowIfArmed throws fault (kNone: nothing).
EXPORT_FAULT_API void Arm(Fault fault);
// The throws made since the last Arm.
EXPORT_FAULT_API int Thrown();

// Library side: throws the armed fault, if any.
EXPORT_FAULT_API void ThrowIfArmed();

}  // namespace export_fault
