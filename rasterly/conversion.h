#pragma once
// PictConvert and Per_Print_Duty on decoded arguments: a picture placed into
// the raster and measured, the raster written as the logo's hexadecimal data
// file, and a binary raster file measured.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_failure.h"
#include "rasterly/byte_source.h"
#include "rasterly/density.h"
#include "rasterly/dot_raster.h"
#include "rasterly/settings.h"

namespace rasterly {

// Whether the picture name selects the BMP reader: its last four bytes are
// ".BMP" in any case. Every other name is read as PCX.
bool HasBmpExtension(std::string_view pictureName);

// Reads the picture into raster and measures it. A PICT_* result; density is
// only set on PICT_OK.
int32_t ConvertPicture(ByteSource& picture, bool isBmp, const ConversionSettings& settings,
                       DotRaster& raster, PrintDensity& density);

// The first totalHeight rows of the raster, RowBytes bytes each, as "%02X" pairs.
std::string RasterHexText(const DotRaster& raster, const ConversionSettings& settings);

// Creates or empties the file and writes content; a file that cannot be
// written in full is removed again.
bool WriteFileOrRemove(const std::filesystem::path& path, std::string_view content);
// The same, failure then naming the file and saying why.
bool WriteFileOrRemove(const std::filesystem::path& path, std::string_view content,
                       platform::FileFailure& failure);

// Writes the raster text; a file that cannot be written in full is removed.
bool WriteRasterFile(const std::filesystem::path& path, const DotRaster& raster,
                     const ConversionSettings& settings);

// Measures a headerless raster of totalHeight rows of PictureRowStride bytes.
// PICT_OK, or PICT_ERR_READ when the file is shorter or the settings unusable.
int32_t MeasureRasterFile(ByteSource& rasterFile, const ConversionSettings& settings,
                          PrintDensity& density);

}  // namespace rasterly
