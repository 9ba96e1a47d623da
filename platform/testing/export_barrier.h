#pragma once
// The check that no exception crosses an export library's C boundary, run
// against the library's test build (<name>_fault_seam): with the fault seam
// armed, each export's inner layer throws, and the export must come back with
// its failure code.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ExportCall {
  std::string name;                // as the version script lists it
  std::function<int32_t()> call;   // calls the export (and may check its outputs)
  std::optional<int32_t> failure;  // the code it must return; none for a void export
};

// For every kind of throw: each call returns its failure code and the seam
// threw exactly once in it. Every name of the version script must have a call.
void ExpectEveryExportCatches(const std::vector<ExportCall>& calls,
                              const std::filesystem::path& versionScript);

// The global names of a linker version script.
std::vector<std::string> VersionScriptNames(const std::filesystem::path& versionScript);

}  // namespace testing_support
