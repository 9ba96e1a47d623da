/*
 * Copies named paths of the staged suite folder into a test's program folder at the same relative
 * places. It also installs the communicator's files through that copy. Each path gets its parent
 * folders created first and is then copied recursively with overwrite, so files and folders are
 * handled alike. The first path that fails raises std::runtime_error and stops the loop, and the
 * paths copied before it stay in place.
 */
#include "data/testing/staged_installation.h"

#include <stdexcept>
#include <string>

#include "data/testing/register_data.h"

namespace register_data {
namespace fs = std::filesystem;

void CopyFromSuite(std::initializer_list<std::string_view> relatives,
                   const fs::path& programFolder) {
  const fs::path suite = SuiteDir();
  for (const std::string_view relative : relatives) {
    const fs::path from = suite / relative;
    const fs::path to = programFolder / relative;
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    // The error code set by create_directories is replaced by this call's own result, so a folder
    // that cannot be created shows up only through the copy that then fails.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
      throw std::runtime_error("cannot copy " + from.string() + ": " + error.message());
  }
}

void InstallCommunicator(const fs::path& programFolder) {
  CopyFromSuite({"Communicator/communicator", "Communicator/porvent.ini", "Communicator/msgdat",
                 "Communicator/Log", "Communicator/TMP", "libportwire.so"},
                programFolder);
}

}  // namespace register_data
