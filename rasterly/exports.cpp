// The C exports: narrow code-page-932 arguments decoded, results and outputs
// handed back the way the logo maker expects them.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/folders.h"
#include "platform/guarded_call.h"
#include "platform/paths.h"
#include "rasterly/bitmap_copies.h"
#include "rasterly/conversion.h"
#include "rasterly/mask_patterns.h"
#include "rasterly/rasterly.h"

namespace {

namespace fs = std::filesystem;
using rasterly::ConversionSettings;
using rasterly::PrintDensity;

// Null and empty strings both mean no path; anything else is decoded from code page 932.
std::optional<fs::path> NarrowPath(const char* cp932Path) {
  if (!cp932Path || !*cp932Path)
    return std::nullopt;
  return platform::PathFromCp932(cp932Path);
}

// The settings file; a relative path lies in the program folder. Without a
// usable path every value takes its default.
ConversionSettings ReadSettings(const char* iniPath, int32_t logoType) {
  fs::path path;
  if (auto given = NarrowPath(iniPath))
    path = given->is_relative() ? platform::AppDir() / *given : *given;
  // A missing path, one that fails to decode, or one that decodes empty all give the default
  // settings rather than an error.
  return path.empty() ? ConversionSettings{} : rasterly::ReadLogoIni(path, logoType);
}

struct Outputs {
  int32_t* overLimit;
  float* printRate;
  int32_t* peakRow;
  float* peakRate;

  // Each output pointer may be null and is then skipped; the double rate is narrowed to float.
  void Set(const PrintDensity& density) const {
    if (overLimit)
      *overLimit = density.overLimit ? 1 : 0;
    if (printRate)
      *printRate = static_cast<float>(density.rate);
    if (peakRow)
      *peakRow = density.peak.row;
    if (peakRate)
      *peakRate = density.peak.rate;
  }
};

}  // namespace

extern "C" {

int32_t PictConvert(const char* pictureFile, const char* datBase, const char* iniPath,
                    int32_t logoType, int32_t* overLimit, float* printRate, int32_t* peakRow,
                    float* peakRate) {
  const Outputs outputs{overLimit, printRate, peakRow, peakRate};
  // Outputs are zeroed before the guarded call, so any failure inside it leaves them at zero.
  outputs.Set(PrintDensity{});
  // PICT_ERR_READ is the result GuardedCall is handed to fall back on.
  return platform::GuardedCall(PICT_ERR_READ, [&]() -> int32_t {
    const ConversionSettings settings = ReadSettings(iniPath, logoType);
    if (!settings.Usable())
      return PICT_ERR_READ;

    const auto picturePath = NarrowPath(pictureFile);
    auto picture = picturePath ? rasterly::FileSource::Open(*picturePath) : std::nullopt;
    if (!picture)
      return PICT_ERR_READ;
    rasterly::DotRaster raster;
    PrintDensity density;
    const int32_t result = rasterly::ConvertPicture(
        *picture, rasterly::HasBmpExtension(pictureFile), settings, raster, density);
    if (result != PICT_OK)
      return result;

    // A null datBase skips the hex file. Otherwise datBase plus ".dat" is decoded as one path. A
    // failed write, whose partial file is removed, turns the whole call into PICT_ERR_READ with
    // the outputs still zero.
    if (datBase) {
      const auto rasterPath = NarrowPath((std::string(datBase) + ".dat").c_str());
      if (!rasterPath || !rasterly::WriteRasterFile(*rasterPath, raster, settings)) {
        return PICT_ERR_READ;
      }
    }
    outputs.Set(density);
    return PICT_OK;
  });
}

int32_t CopyMonoBitmap(const char* sourceBmp, const char* destBmp) {
  return platform::GuardedCall(PICT_FAILED, [&]() -> int32_t {
    const auto sourcePath = NarrowPath(sourceBmp);
    const auto destPath = NarrowPath(destBmp);
    platform::FileFailure ignored;
    // Success returns 0. A path that fails to decode, or a copy that fails, gives PICT_FAILED, and
    // the failure detail is dropped.
    return sourcePath && destPath && rasterly::CopyMonoBitmapFile(*sourcePath, *destPath, ignored)
               ? 0
               : PICT_FAILED;
  });
}

int32_t CopyMaskedBitmap(const char* sourceBmp, const char* destBmp, int32_t pattern) {
  return platform::GuardedCall(PICT_FAILED, [&]() -> int32_t {
    // The pattern is range-checked before any path is decoded or any file opened.
    if (pattern < 0 || pattern >= rasterly::kMaskPatternCount)
      return PICT_FAILED;
    const auto sourcePath = NarrowPath(sourceBmp);
    const auto destPath = NarrowPath(destBmp);
    platform::FileFailure ignored;
    return sourcePath && destPath &&
                   rasterly::CopyMaskedBitmapFile(*sourcePath, *destPath, pattern, ignored)
               ? 0
               : PICT_FAILED;
  });
}

int32_t Per_Print_Duty(const char* rasterFile, const char* iniPath, int32_t logoType,
                       int32_t* overLimit, float* printRate, int32_t* peakRow, float* peakRate) {
  const Outputs outputs{overLimit, printRate, peakRow, peakRate};
  outputs.Set(PrintDensity{});
  return platform::GuardedCall(PICT_ERR_READ, [&]() -> int32_t {
    const auto rasterPath = NarrowPath(rasterFile);
    auto raster = rasterPath ? rasterly::FileSource::Open(*rasterPath) : std::nullopt;
    if (!raster)
      return PICT_ERR_READ;
    PrintDensity density;
    const int32_t result =
        rasterly::MeasureRasterFile(*raster, ReadSettings(iniPath, logoType), density);
    if (result == PICT_OK)
      outputs.Set(density);
    return result;
  });
}

}  // extern "C"
