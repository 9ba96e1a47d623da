#pragma once
// Where the installer may put the program folder: a folder of its own, which
// is either new or empty, or an earlier installation that it updates.

#include <filesystem>
#include <string>
#include <string_view>

namespace installer {

// The file that marks a folder as an installation of the suite; written
// first, so that an interrupted installation can be run again over itself.
inline constexpr std::string_view kInstallationMark = ".qrm910-installation";

enum class TargetVerdict {
  kFresh,           // new or empty: install
  kUpdate,          // an earlier installation: update, keeping the user's data
  kEmpty,           // no folder given
  kNotAbsolute,     // not a path from the root
  kBadCharacter,    // "," or ";" (the tools' command files separate fields with them) or a control
                    // character
  kNotAFolder,      // something else of that name is there
  kOverlapsMedium,  // the folder being installed from, or a folder inside or around it
  kNotEmpty,        // holds files and is no earlier installation
};

// Judges target (absolute) for an installation from medium. Paths are
// compared after links are resolved.
TargetVerdict CheckTarget(const std::filesystem::path& medium, const std::filesystem::path& target);

// What the user reads when the target is refused (UTF-8); empty for kFresh
// and kUpdate.
std::string RefusalText(TargetVerdict verdict, const std::filesystem::path& target);

// The folder proposed for the installation: $XDG_DATA_HOME/qrm910, else
// ~/.local/share/qrm910.
std::filesystem::path DefaultTarget();

// A leading "~/" (or a lone "~") stands for the home folder, as in a shell.
std::filesystem::path ExpandHome(std::string_view typed);

}  // namespace installer
