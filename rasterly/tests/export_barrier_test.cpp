// No exception crosses librasterly.so: every export, its inner layer made to
// throw, returns its failure code (the library's test build).

#include <gtest/gtest.h>

#include "platform/testing/export_barrier.h"
#include "rasterly/rasterly.h"

namespace {

using testing_support::ExportCall;

TEST(RasterlyExports, NoExceptionCrossesTheBoundary) {
  // Each output starts at 7, so outputsCleared proves that the failing export set it to zero
  // rather than leaving it alone.
  int32_t overLimit = 7;
  float printRate = 7;
  int32_t peakRow = 7;
  float peakRate = 7;
  // Both calls that have outputs share this check; it reads the variables by reference after each
  // export returns.
  auto outputsCleared = [&] {
    EXPECT_EQ(overLimit, 0);
    EXPECT_EQ(printRate, 0);
    EXPECT_EQ(peakRow, 0);
    EXPECT_EQ(peakRate, 0);
  };
  // Each entry names an export, a call on a /nonexistent path and the code it must return:
  // PICT_ERR_READ for the two measuring exports, PICT_FAILED for the two bitmap copies.
  const std::vector<ExportCall> calls = {
      {"PictConvert",
       [&] {
         const int32_t result = PictConvert("/nonexistent.bmp", nullptr, nullptr, 1, &overLimit,
                                            &printRate, &peakRow, &peakRate);
         outputsCleared();
         return result;
       },
       PICT_ERR_READ},
      {"CopyMonoBitmap", [] { return CopyMonoBitmap("/nonexistent.bmp", "/tmp/x.bmp"); },
       PICT_FAILED},
      {"CopyMaskedBitmap", [] { return CopyMaskedBitmap("/nonexistent.bmp", "/tmp/x.bmp", 1); },
       PICT_FAILED},
      {"Per_Print_Duty",
       [&] {
         const int32_t result = Per_Print_Duty("/nonexistent.dat", nullptr, 1, &overLimit,
                                               &printRate, &peakRow, &peakRate);
         outputsCleared();
         return result;
       },
       PICT_ERR_READ},
  };
  testing_support::ExpectEveryExportCatches(calls, QRM910_VERSION_SCRIPT);
}

}  // namespace
