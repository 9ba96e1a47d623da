#pragma once
// The desktop entry that lists the picture menu among the user's
// applications.

#include <filesystem>
#include <optional>
#include <string>

namespace installer {

inline constexpr char kDesktopEntryName[] = "qrm910-menu.desktop";
// The icon beside the menu in the program folder.
inline constexpr char kMenuIconName[] = "menu.png";

// The entry's text for a program folder (absolute).
std::string DesktopEntry(const std::filesystem::path& programFolder);

// Where the user's desktop entries live: $XDG_DATA_HOME/applications, else
// ~/.local/share/applications.
std::filesystem::path ApplicationsFolder();

// The program folder whose menu the entry in applicationsFolder starts (the
// folder of its icon), or nullopt when there is no entry or it names none.
std::optional<std::filesystem::path> EntryProgramFolder(
    const std::filesystem::path& applicationsFolder);

// Writes the entry there (creating the folder). Empty on success, else what
// failed (UTF-8).
std::string WriteDesktopEntry(const std::filesystem::path& programFolder,
                              const std::filesystem::path& applicationsFolder);

}  // namespace installer
