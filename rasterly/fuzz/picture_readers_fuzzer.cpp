// libFuzzer target: one input fed to every reader of outside pictures, the
// logo BMP and PCX readers under the default settings, the one-bit copy's
// reader of any BMP or one-bit PCX, and the thinning of the bitmap copies.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/testing/fuzz_check.h"
#include "rasterly/byte_source.h"
#include "rasterly/conversion.h"
#include "rasterly/masked_copy.h"
#include "rasterly/mono_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const rasterly::ConversionSettings settings;
  rasterly::DotRaster raster;
  rasterly::PrintDensity density;
  for (const bool isBmp : {true, false}) {
    rasterly::MemorySource source(bytes);
    rasterly::ConvertPicture(source, isBmp, settings, raster, density);
  }
  {
    rasterly::MemorySource source(bytes);
    if (const auto bitmap = rasterly::ReadMonoBits(source)) {
      testing_support::FuzzCheck(bitmap->rows.size() ==
                                 bitmap->Stride() * static_cast<std::size_t>(bitmap->height));
      rasterly::EncodeMonoBmp(*bitmap);
    }
  }
  {
    rasterly::MemorySource source(bytes);
    rasterly::MaskBitmap(source, size % 29);
  }
  return 0;
}
