#pragma once
// The two readers of logo pictures: a one-bit BMP and a run-length PCX, each
// checked against the configured picture size and placed into the raster.
// Both clear the raster first and give a PICT_* result code.

#include <cstdint>

#include "rasterly/byte_source.h"
#include "rasterly/dot_raster.h"
#include "rasterly/settings.h"

namespace rasterly {

int32_t DecodeBmp(ByteSource& source, const ConversionSettings& settings, DotRaster& raster);
int32_t DecodePcx(ByteSource& source, const ConversionSettings& settings, DotRaster& raster);

}  // namespace rasterly
