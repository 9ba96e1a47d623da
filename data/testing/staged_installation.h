#pragma once
// Parts of the staged installation (build/suite/) copied into a test's
// program folder, as the installation places them.

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace register_data {

// Copies files and folders by their paths relative to both folders; throws
// std::runtime_error naming a copy that failed.
void CopyStaged(std::initializer_list<std::string_view> relatives,
                const std::filesystem::path& programFolder);

// The real communicator with porvent.ini, its messages, its Log/ and TMP/
// folders, and libportwire.so beside the tools.
void InstallCommunicator(const std::filesystem::path& programFolder);

}  // namespace register_data
