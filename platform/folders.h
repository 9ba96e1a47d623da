#pragma once
// The well-known folders the suite expects.

#include <filesystem>

namespace platform {

// The program folder: the running executable's folder, or the folder named by
// QRM910_APPDIR (tests). Always ends with a separator.
std::filesystem::path AppDir();

// Where a bare INI file name (win.ini, a tool's settings) lives:
// QRM910_WINDIR, else $XDG_CONFIG_HOME/qrm910/, else ~/.config/qrm910/.
std::filesystem::path WindowsDir();

}  // namespace platform
