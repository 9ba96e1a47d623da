// The logoconv.ini shipped in the logo maker's INI store: both logo types.

#include <string>

#include "platform/files.h"
#include "rasterly/tests/conversion_fixture.h"
#include "rasterly/tests/test_pictures.h"

namespace rasterly_test {
namespace {

// SetUp reads the staged settings file, stops the test when it cannot be read, keeps its text in
// shipped_ and writes it as the test's logoconv.ini, so every test runs on the shipped values.
class ShippedSettingsTest : public RasterlyTest {
 protected:
  void SetUp() override {
    const auto shipped = platform::ReadWholeFile(RASTERLY_STAGED_INI);
    ASSERT_TRUE(shipped) << RASTERLY_STAGED_INI;
    shipped_ = *shipped;
    WriteIni(shipped_);
  }
  std::string shipped_;
};

TEST_F(ShippedSettingsTest, LinesEndWithCarriageReturnAndLineFeed) {
  ASSERT_FALSE(shipped_.empty());
  for (std::size_t at = shipped_.find('\n'); at != std::string::npos;
       at = shipped_.find('\n', at + 1)) {
    // A line feed as the first byte would have no carriage return before it, so it fails here.
    ASSERT_GT(at, 0u);
    ASSERT_EQ(shipped_[at - 1], '\r') << "line end at byte " << at;
  }
}

TEST_F(ShippedSettingsTest, StoreNameLogoIs288By130AndReceiptLogo288By180) {
  struct Case {
    int32_t logoType;
    int height;
  };
  for (const Case& c : {Case{1, 130}, Case{2, 180}}) {
    SCOPED_TRACE(c.logoType);
    DotPicture picture(288, c.height);
    picture.FillRows(c.height - 1, c.height);
    const std::string file = File("logo.bmp", MonoBmp(picture));
    const std::string base = PathOf("logo");
    const Measurement m = Convert(file, base.c_str(), c.logoType);
    ASSERT_EQ(m.result, PICT_OK);
    const std::string raster = temp_.Read("logo.dat");
    // 72 hex characters for each row of 288 dots.
    EXPECT_EQ(raster.size(), static_cast<std::size_t>(c.height) * 72);
    EXPECT_EQ(raster.substr(raster.size() - 72), std::string(72, 'F'));
    // 288 dots against the picture height times 170.
    EXPECT_FLOAT_EQ(m.printRate, static_cast<float>(28800.0 / (c.height * 170)));

    // A picture of the other type's height is refused with PICT_ERR_SIZE; no raster base is given,
    // so nothing is written.
    DotPicture other(288, c.height == 130 ? 180 : 130);
    EXPECT_EQ(Convert(File("other.bmp", MonoBmp(other)), nullptr, c.logoType).result,
              PICT_ERR_SIZE);
  }
}

}  // namespace
}  // namespace rasterly_test
