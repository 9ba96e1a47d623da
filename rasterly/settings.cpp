/*
 * Reads one logo type's geometry and density limits from the settings file and checks that they
 * fit. ReadLogoIni starts from the struct's defaults and passes each one as its key's fallback, so
 * a missing key keeps the default. Readers such as DecodePcx call Usable before using any value as
 * a size or a divisor.
 */
#include "rasterly/settings.h"

#include <string>

#include "platform/profile.h"
#include "rasterly/dot_raster.h"

namespace rasterly {

bool ConversionSettings::Usable() const {
  // The sum topDummyLength + dataHeight is taken in int after promotion, so it cannot wrap; with
  // the defaults RowBytes and PictureRowStride both come to 36.
  return totalWidth != 0 && RowBytes() <= kRasterRowBytes &&  //
         dataWidth != 0 && PictureRowStride() <= kRasterRowBytes && totalHeight != 0 &&
         totalHeight <= kRasterRows &&                                     //
         dataHeight != 0 && topDummyLength + dataHeight <= totalHeight &&  //
         printerDotLimit != 0;
}

ConversionSettings ReadLogoIni(const std::filesystem::path& iniPath, int32_t logoType) {
  const std::string image = "IMAGE LOGO" + std::to_string(logoType);
  const std::string perLimit = "PerLimit" + std::to_string(logoType);
  ConversionSettings s;
  const auto read = [&](const std::string& section, const char* key, uint16_t& value) {
    // The field's current default is the fallback, and the int result is cut to 16 bits, so 65536
    // in the file reads as 0.
    value = static_cast<uint16_t>(platform::GetPrivateProfileInt(section, key, value, iniPath));
  };
  read(image, "TOTALSIZE", s.totalSize);
  read(image, "TOTALWIDTH", s.totalWidth);
  read(image, "TOTALHEIGHT", s.totalHeight);
  read(image, "DATAWIDTH", s.dataWidth);
  read(image, "DATAHEIGHT", s.dataHeight);
  read(perLimit, "PrinterDotLimit", s.printerDotLimit);
  read(perLimit, "limit", s.limit);
  read(perLimit, "linelimit", s.lineLimit);
  read(perLimit, "toppeakrange", s.topPeakRange);
  read(perLimit, "btmpeakrange", s.bottomPeakRange);
  read(perLimit, "peaklimit", s.peakLimit);
  read(image, "LEFTDMYLEN", s.leftDummyLength);
  read(image, "TOPDMYLEN", s.topDummyLength);
  return s;
}

}  // namespace rasterly
