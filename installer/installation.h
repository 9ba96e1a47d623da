#pragma once
// The installer's work: the program folder for the current user, copied from
// the installation medium (the installer's own folder) into a folder of its
// own, and the picture menu listed among the user's applications.

#include <filesystem>
#include <optional>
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

// The one menu entry of the user's applications, when it starts another
// installation than the one being made.
enum class MenuEntry {
  kTakeOver,  // it starts the new installation from now on
  kKeep,      // it stays with the other installation
};

// The earlier installation in another folder than target whose menu the
// entry in applicationsFolder starts, or nullopt (no entry, the entry starts
// target, or its folder holds no installation any more).
std::optional<std::filesystem::path> EntryOfAnotherInstallation(
    const std::filesystem::path& target, const std::filesystem::path& applicationsFolder);

// The question before the entry is taken over, naming both folders (UTF-8).
std::string TakeOverQuestion(const std::filesystem::path& entryFolder,
                             const std::filesystem::path& target);

// Installs from medium into target (absolute), or updates an earlier
// installation there, keeping the user's data; a refused target is left as
// it was. The menu entry is written unless it starts another installation
// and menuEntry keeps it there.
InstallOutcome Install(const std::filesystem::path& medium, const std::filesystem::path& target,
                       const std::filesystem::path& applicationsFolder, MenuEntry menuEntry);

// What the user reads at the end: where the suite is, how to start it (from
// the menu entry, or from its own folder when entryFolder names the other
// installation the entry stays with), and the commands that let the user open
// the register's USB device and the serial ports (UTF-8).
std::string FinishingNotes(const std::filesystem::path& target,
                           const std::optional<std::filesystem::path>& entryFolder = std::nullopt);

}  // namespace installer
