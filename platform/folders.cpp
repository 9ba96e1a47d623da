/*
 * Finds the program folder and the folder for bare INI names, an override variable first, then the
 * executable's folder or the user's configuration folders; each result ends with a separator.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {
fs::path WithTrailingSeparator(fs::path folder) {
  // Appending an empty name adds only a separator, so "/opt/app" becomes "/opt/app/"; a path
  // already ending in one has no filename and is kept.
  if (folder.has_filename())
    folder /= "";
  return folder;
}

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset.
  return (value && *value) ? value : nullptr;
}
}  // namespace

fs::path AppDir() {
  if (const char* overridden = NonEmptyEnv("QRM910_APPDIR"))
    return WithTrailingSeparator(overridden);
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  return WithTrailingSeparator(ec ? fs::current_path() : executable.parent_path());
}

fs::path WindowsDir() {
  if (const char* overridden = NonEmptyEnv("QRM910_WINDIR"))
    return WithTrailingSeparator(overridden);
  if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME"))
    return WithTrailingSeparator(fs::path(config) / "qrm910");
  const char* home = NonEmptyEnv("HOME");
  return WithTrailingSeparator(fs::path(home ? home : "/tmp") / ".config" / "qrm910");
}

}  // namespace platform
