// Per_Print_Duty: the density of a headerless binary raster file.

#include <string>

#include "rasterly/tests/conversion_fixture.h"

namespace rasterly_test {
namespace {

// 36 bytes make one raster row of 288 dots; the file holds its rows back to back with no header.
constexpr int kStride = 36;

std::string Rows(int count, char byte) {
  return std::string(count * kStride, byte);
}

class PerPrintDutyTest : public RasterlyTest {};

TEST_F(PerPrintDutyTest, AFullRasterMeasuresLikeAFullPicture) {
  const Measurement m = MeasureRaster(File("raster.bin", Rows(130, '\xFF')));
  ASSERT_EQ(m.result, PICT_OK);
  EXPECT_EQ(m.overLimit, 1);
  // 130 rows of 288 dots give 37440 dots; over 130 x 170 that is about 169.4, which also sets
  // overLimit.
  EXPECT_FLOAT_EQ(m.printRate, static_cast<float>(3744000.0 / 22100));
  EXPECT_EQ(m.peakRow, 2);
  EXPECT_FLOAT_EQ(m.peakRate, static_cast<float>(230400.0 / 2210));
}

TEST_F(PerPrintDutyTest, RowsAboveThePictureCountInTheTotalButNotInAPeak) {
  WriteIni("[IMAGE LOGO2]\r\nTOTALHEIGHT=140\r\nTOPDMYLEN=10\r\n[PerLimit2]\r\npeaklimit=50\r\n");
  // Rows 0-13 full: the window of row 10 holds rows 10-16 only, 1152 dots of 13 x 170.
  const std::string raster = File("raster.bin", Rows(14, '\xFF') + Rows(126, '\0'));
  const Measurement m = MeasureRaster(raster, 2);
  ASSERT_EQ(m.result, PICT_OK);
  EXPECT_EQ(m.overLimit, 0);
  // Rows 0-9, above the picture, still count: 14 full rows over a divisor that stays 130 x 170,
  // though the raster has 140 rows.
  EXPECT_FLOAT_EQ(m.printRate, static_cast<float>(14 * 288 * 100.0 / 22100));
  // Row 10, the first picture row, is reported counting from one.
  EXPECT_EQ(m.peakRow, 11);
  EXPECT_FLOAT_EQ(m.peakRate, static_cast<float>(115200.0 / 2210));
}

TEST_F(PerPrintDutyTest, AShortOrMissingRasterIsAReadError) {
  for (const std::string& raster :
       {File("short.bin", Rows(130, '\xFF').substr(1)), PathOf("missing.bin")}) {
    SCOPED_TRACE(raster);
    const Measurement m = MeasureRaster(raster);
    EXPECT_EQ(m.result, PICT_ERR_READ);
    ExpectZeroOutputs(m);
  }
}

}  // namespace
}  // namespace rasterly_test
