/*
 * Keeps the armed fault and the count of throws in atomics that the test and the libraries share:
 * the test arms and reads the count, and the libraries call ThrowIfArmed.
 */
#include "platform/testing/export_fault.h"

#include <atomic>
#include <new>
#include <stdexcept>

namespace export_fault {
namespace {

std::atomic<Fault> armed{Fault::kNone};
std::atomic<int> thrown{0};

}  // namespace

void Arm(Fault fault) {
  armed = fault;
  thrown = 0;
}

int Thrown() {
  return thrown;
}

void ThrowIfArmed() {
  const Fault fault = armed;
  if (fault == Fault::kNone)
    return;
  ++thrown;
  switch (fault) {
    case Fault::kLogicError:
      throw std::out_of_range("export fault seam");
    case Fault::kBadAlloc:
      throw std::bad_alloc();
    case Fault::kNotAnException:
      throw 42;
    case Fault::kNone:
      break;
  }
}

}  // namespace export_fault
