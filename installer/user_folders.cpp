/*
 * Resolves the home folder, using the root when HOME is unset or empty, and the data folder,
 * ignoring an XDG_DATA_HOME that is not absolute.
 */
#include "installer/user_folders.h"

#include <cstdlib>

namespace installer {

namespace fs = std::filesystem;

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::path("/");
}

fs::path DataHome() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome && fs::path(dataHome).is_absolute())
    return dataHome;
  return HomeFolder() / ".local" / "share";
}

}  // namespace installer
