#pragma once
// The exports of librasterly.so: monochrome BMP and PCX pictures turned into
// the register's logo raster, their print density measured against the limits
// of logoconv.ini, and the one-bit and thinned bitmap copies of the logo maker.
// Strings are narrow, NUL-terminated, code page 932; paths may use "\" or "/".
// Not reentrant: the library is called from one thread.

#include <stdint.h>

#define RASTERLY_API __attribute__((visibility("default")))

// Results of PictConvert (0 and 2 also of Per_Print_Duty).
enum {
  PICT_OK = 0,
  PICT_ERR_FORMAT = 1,    // not a BMP or PCX picture
  PICT_ERR_READ = 2,      // cannot read the picture, write the raster, or use the settings
  PICT_ERR_NOT_MONO = 3,  // not one bit per pixel
  PICT_ERR_SIZE = 4,      // not the configured picture size
};

// Result of the two bitmap copies on failure (0 on success).
enum { PICT_FAILED = -1 };

#ifdef __cplusplus
extern "C" {
#endif

// Reads pictureFile (".bmp" in any case selects BMP, every other name PCX),
// places it into the raster of logo type logoType as iniPath describes (a
// relative iniPath is taken from the program folder), measures it and, when
// datBase is not null, writes the raster as hexadecimal text to datBase + ".dat".
// The four outputs read 0 after any failure.
RASTERLY_API int32_t PictConvert(const char* pictureFile, const char* datBase, const char* iniPath,
                                 int32_t logoType, int32_t* overLimit, float* printRate,
                                 int32_t* peakRow, float* peakRate);

// Writes a copy of a 288-dot-wide BMP (1, 4, 8, 24 or 32 bits per pixel), or
// of a one-bit PCX of that width and at most the raster's height, as a one-bit
// BMP, palette black then white. 0 or PICT_FAILED.
RASTERLY_API int32_t CopyMonoBitmap(const char* sourceBmp, const char* destBmp);

// Writes a copy of a 288-dot-wide one-bit BMP thinned with mask pattern 0 to 28
// (stronger with the number), tiled from the bottom-left. 0 or PICT_FAILED.
RASTERLY_API int32_t CopyMaskedBitmap(const char* sourceBmp, const char* destBmp, int32_t pattern);

// Measures a headerless binary raster (the settings' raster height, rows of
// the picture's padded row size) as PictConvert does. PICT_OK or PICT_ERR_READ.
RASTERLY_API int32_t Per_Print_Duty(const char* rasterFile, const char* iniPath, int32_t logoType,
                                    int32_t* overLimit, float* printRate, int32_t* peakRow,
                                    float* peakRate);

#ifdef __cplusplus
}  // extern "C"
#endif
