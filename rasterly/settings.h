#pragma once
// The geometry and print-density limits of one logo type, read from
// logoconv.ini with built-in defaults (the store-name logo's).

#include <cstdint>
#include <filesystem>

namespace rasterly {

struct ConversionSettings {
  // Every value is kept to 16 bits, as the settings file is read.
  uint16_t totalSize = 4680;  // read and not used
  uint16_t totalWidth = 288;  // raster width in dots
  uint16_t totalHeight = 130;
  uint16_t dataWidth = 288;  // required picture size
  uint16_t dataHeight = 130;
  uint16_t printerDotLimit = 170;  // dots of one row that make 100 percent
  uint16_t limit = 30;             // overall rate limit, percent
  uint16_t lineLimit = 100;        // row rate above which a row is tested for a peak
  uint16_t topPeakRange = 6;
  uint16_t bottomPeakRange = 6;
  uint16_t peakLimit = 100;
  uint16_t leftDummyLength = 0;  // blank dots left of the picture
  uint16_t topDummyLength = 0;   // blank rows above the picture

  // Bytes per raster row that the raster file holds.
  uint16_t RowBytes() const { return static_cast<uint16_t>(uint16_t(totalWidth - 1) / 8 + 1); }
  // A picture row padded to 4 bytes; also the bytes of a raster row that are counted.
  uint16_t PictureRowStride() const {
    return static_cast<uint16_t>(uint16_t(dataWidth - 1) / 32 * 4 + 4);
  }
  uint16_t LeftPadBytes() const { return leftDummyLength / 8; }
  uint16_t LeftPadBits() const { return leftDummyLength % 8; }

  // True when the values fit the raster buffer and no divisor is zero.
  bool Usable() const;
};

// Sections "IMAGE LOGO<n>" and "PerLimit<n>" of iniPath; a missing file or key
// gives the default.
ConversionSettings ReadLogoIni(const std::filesystem::path& iniPath, int32_t logoType);

}  // namespace rasterly
