#pragma once
// The result file the calling tool reads: one decimal result code and CR LF.

#include <filesystem>

namespace communicator {

// Maps the code (see MapResult) and writes it; false when the file could not
// be written.
bool WriteResultFile(int code, const std::filesystem::path& path);

}  // namespace communicator
