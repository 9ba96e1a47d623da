#pragma once
// The user's folders that the installer writes into.

#include <filesystem>

namespace installer {

// $HOME (the root when it is unset).
std::filesystem::path HomeFolder();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path DataHome();

}  // namespace installer
