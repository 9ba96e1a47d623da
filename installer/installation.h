#pragma once
// The installer's work: the program folder for the current user, copied from
// the installation medium (the installer's own folder) into a folder of its
// own, and the picture menu listed among the user's applications.

#include <filesystem>
#include <string>

namespace installer {

// The udev rule shipped in the program folder, which lets the user at the
// seat open the register's USB device.
inline constexpr char kUdevRuleFile[] = "70-qrm910.rules";

struct InstallOutcome {
  bool done = false;
  // UTF-8: the finishing notes when done (with the fonts to install when
  // some are missing), else what went wrong.
  std::string text;
};

// Installs from medium into target (absolute), or updates an earlier
// installation there, keeping the user's data; a refused target is left as
// it was.
InstallOutcome Install(const std::filesystem::path& medium, const std::filesystem::path& target,
                       const std::filesystem::path& applicationsFolder);

// What the user reads at the end: where the suite is, how to start it, and
// the commands that let the user open the register's USB device and the
// serial ports (UTF-8).
std::string FinishingNotes(const std::filesystem::path& target);

}  // namespace installer
