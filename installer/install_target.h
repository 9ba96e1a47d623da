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
  kUncodable,       // a character that code page 932 cannot carry, in which the tools pass paths
  kTooLong,         // longer than the tools' command files to the communicator can carry
  kNotAFolder,      // something else of that name is there
  kOverlapsMedium,  // the folder being installed from, or a folder inside or around it
  kNotEmpty,        // holds files and is no earlier installation
};

// Judges target (absolute) for an installation from medium. Paths are
// compared and measured after links are resolved, as the tools see them.
TargetVerdict CheckTarget(const std::filesystem::path& medium, const std::filesystem::path& target);

// What the user reads when the target is refused (UTF-8); empty for kFresh
// and kUpdate.
std::string RefusalText(TargetVerdict verdict, const std::filesystem::path& target);

// The folder proposed for the installation: $XDG_DATA_HOME/qrm910, else
// ~/.local/share/qrm910.
std::filesystem::path DefaultTarget();

struct Proposal {
  std::filesystem::path folder;
  std::string note;  // UTF-8: why the default folder is not the one proposed; empty when it is
};

// The folder to propose: DefaultTarget(), unless the tools cannot work from
// it (kUncodable, kTooLong); then the first of ~/qrm910 and /opt/qrm910
// that they can work from and that the user can install into, or, when
// neither will do, the default with a note on how to get a folder that will.
Proposal ProposeTarget(const std::filesystem::path& medium);

// A leading "~/" (or a lone "~") stands for the home folder, as in a shell.
std::filesystem::path ExpandHome(std::string_view typed);

}  // namespace installer
