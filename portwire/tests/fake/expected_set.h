#pragma once
// The check of the script step "expect-set": the data set the PC sent must be
// exactly the one the script names, as a register that knows the file checks
// what it is given.

#include <span>
#include <string>
#include <vector>

#include "portwire/tests/fake/fake_register.h"

namespace fake_register {

// What differs between the files the PC sent and the expected set: header
// the layout header's hex text (byte 7 as the PC patches it, the number of
// each file when byte 8 counts parts), parts one data file each. One line per
// difference; empty when they agree.
std::string CompareReceivedSet(std::span<const ReceivedFile> files, const std::string& header,
                               const std::vector<Bytes>& parts);

}  // namespace fake_register
