#pragma once
// Parts of the staged installation (build/suite/) copied into a test's
// program folder, as the installation places them.

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace register_data {

// Copies files and folders of the staged program folder (paths relative to
// it) to the same places in a program folder, replacing what is there;
// throws std::runtime_error naming the first that cannot be copied.
void CopyFromSuite(std::initializer_list<std::string_view> relatives,
                   const std::filesystem::path& programFolder);

// The real communicator with porvent.ini, its messages, its Log/ and TMP/
// folders, and libportwire.so beside the tools (end-to-end tests against the
// fake register).
void InstallCommunicator(const std::filesystem::path& programFolder);

}  // namespace register_data
