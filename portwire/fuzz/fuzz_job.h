#pragma once
// The transfer job that one byte of a link fuzzer's input chooses: either
// direction; a data set (hex text or CSV files), a text file, the header
// alone or the command alone; keepOpen and the link start. Send jobs read a
// small data set of two parts and a text file written once; receive jobs
// write into the same folder. The job's own waits are short, so that a
// register that falls silent costs little.

#include <cstdint>
#include <filesystem>

#include "portwire/tests/link_job.h"

namespace portwire_fuzz {

portwire_testing::Job FuzzJob(std::uint8_t choice, const std::filesystem::path& dir);

// Writes the files that send jobs read into dir, once per process.
void WriteSendFiles(const std::filesystem::path& dir);

}  // namespace portwire_fuzz
