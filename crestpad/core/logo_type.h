#pragma once
// The two kinds of logo the register prints, and what every window of the
// logo maker reads of the kind the user chose on the start screen.

#include <cstdint>
#include <string_view>

namespace crestpad {

enum class LogoType : int16_t {
  kStoreName = 1,  // the store-name logo
  kReceipt = 2,    // the receipt logo
};

struct LogoTypeValues {
  LogoType type;
  int16_t lastTextItem;  // index of the last text item: items 0 to lastTextItem are texts
  int16_t graphicItem;   // index of the graphic item
  int canvasWidth;       // dots
  int canvasHeight;
  // The saved logos' folder below the store folder, and their file names'
  // prefix ("logo0002.sav").
  std::string_view savedLogoPrefix;
  std::string_view samplePicture;  // in the store folder
  std::string_view logoFileBase;   // the logo's data set ("mlgitbl.dat" and ".FDS")
  std::string_view cardFolder;     // below the SD card's TALVO/QRM910
  std::string_view sendTitle;      // the send window's title (UTF-8)
  std::string_view editorTitle;    // the editor's title (UTF-8)
};

// SetLogoType's values for each logo type.
const LogoTypeValues& ValuesOf(LogoType type);

// The number the raster library and the settings file name the type by (1 or 2).
inline int32_t LogoNumber(LogoType type) {
  return static_cast<int32_t>(type);
}

}  // namespace crestpad
