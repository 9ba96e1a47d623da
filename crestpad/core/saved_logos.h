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
// empty when the folder cannot be read.
std::vector<std::string> ListSavedLayouts(const std::filesystem::path& folder);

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

}  // namespace crestpad
