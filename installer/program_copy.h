#pragma once
// Copying the program folder from the installation medium: every program
// file is replaced (through a new file renamed over the old one, so that a
// running program keeps its file), while what the user's work has made or
// changed stays as it is.

#include <filesystem>
#include <string>

namespace installer {

// Whether a path below the program folder (relative, "/"-separated, any
// letter case) belongs to the user once installed: DATA/, UserData/, TEMP/,
// the communicator's Log/ and TMP/, and the site settings
// INI-data/preset.ini and Communicator/porvent.ini. Such files are copied
// only where the installation has none yet.
bool IsUsersOwn(const std::filesystem::path& relative);

// Whether a file in the medium's root is the medium's own (the install
// menu, its read-me page, the installer), not part of the program folder.
bool IsMediumOnly(const std::filesystem::path& relative);

// Copies medium into target. Empty on success, else what failed (UTF-8).
std::string CopyProgramFolder(const std::filesystem::path& medium,
                              const std::filesystem::path& target);

}  // namespace installer
