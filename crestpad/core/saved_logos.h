#pragma once
// The saved logos of one logo type, as the saved-logo list and the send
// window see them. A saved logo is three files of one base name in the type's
// folder (SavedLogoFolder): "<prefix>NNNN.sav" the layout the editor rebuilds
// its items from, ".bmp" the one-bit logo picture that is sent, and ".bsv" a
// copy of the graphic's source picture (absent for a logo without a graphic).
// The lists show the layouts; the other two names follow from them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace crestpad {

// The layouts' file names ("*.sav", files only) in the folder, in name order;
// empty when the folder cannot be read. Names are the bytes on disk: every
// file operation uses them as they are.
std::vector<std::string> ListSavedLayouts(const std::filesystem::path& folder);

// A file name as the user reads it, in UTF-8. Names are UTF-8 on disk, but a
// copy from the register's card or an older PC names its files in code page
// 932: a name that is not UTF-8 is read as code page 932 (bytes neither
// reads show as U+FFFD).
std::string NameShown(std::string_view storedName);
// A path as a message names it, in code page 932, each name read as
// NameShown reads it; a character code page 932 cannot hold shows as "?".
std::string PathShown(const std::filesystem::path& path);

// The logo picture (".bmp") and the graphic copy (".bsv") of a layout path:
// the same path with the extension after its last "." replaced.
std::filesystem::path PictureOf(const std::filesystem::path& layout);
std::filesystem::path GraphicCopyOf(const std::filesystem::path& layout);

// Deletes the logo picture, then the graphic copy, then the layout itself; a
// file that is missing or cannot be deleted is passed over.
void DeleteSavedLogo(const std::filesystem::path& layout);

// The layout of saved logo number n in the folder: "<prefix>NNNN.sav".
std::filesystem::path SavedLayoutPath(const std::filesystem::path& folder, std::string_view prefix,
                                      int number);
// Whether a saved logo has that layout: the lists show a logo by its layout,
// so a picture or graphic copy left without one is no saved logo.
bool IsSavedLogo(const std::filesystem::path& layout);

// Removes the pictures and graphic copies in the folder that have no layout,
// as a save stopped before its layout leaves them: only plain files named
// as a save names them ("<prefix>NNNN.bmp" or ".bsv", NNNN from 0001 to
// 1000, letter case aside); any other entry stays.
void RemoveFilesWithoutLayout(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace crestpad
