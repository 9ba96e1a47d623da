/*
 * Round-trips a small picture through the raw format. Aligned bytes must be used in place and
 * unaligned ones copied. Any byte count that is not exactly the header plus the rows must give a
 * null image.
 */
#include "launcher_common/qt/raw_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cstring>
#include <vector>

namespace launcher {
namespace {

// Each pixel differs, so a mixed-up row or column would fail the comparison.
QImage Sample() {
  QImage picture(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixelColor(x, y, QColor(40 * x, 60 * y, 200));
  }
  return picture;
}

TEST(RawPicture, ReadsBackWhatWasWrittenWithoutACopyOfAlignedBytes) {
  const QByteArray bytes = RawPictureBytes(Sample());
  // An 8-byte header plus 5×3 pixels of 4 bytes: 68 bytes.
  ASSERT_EQ(bytes.size(), 8 + 5 * 3 * 4);
  // A quint32 buffer guarantees 4-byte alignment, so RawPicture should not copy.
  std::vector<quint32> aligned(static_cast<std::size_t>(bytes.size()) / 4);
  std::memcpy(aligned.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const auto* start = reinterpret_cast<const uchar*>(aligned.data());
  const QImage picture = RawPicture(start, bytes.size());
  EXPECT_EQ(picture, Sample());
  // The pixels start inside the buffer right after the header, which proves no copy was made.
  EXPECT_EQ(picture.constBits(), start + 8);
}

TEST(RawPicture, CopiesBytesThatAreNotAligned) {
  const QByteArray bytes = RawPictureBytes(Sample());
  // Starting one byte in makes the rows unaligned.
  std::vector<uchar> shifted(static_cast<std::size_t>(bytes.size()) + 1);
  std::memcpy(shifted.data() + 1, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const QImage picture = RawPicture(shifted.data() + 1, bytes.size());
  EXPECT_EQ(picture, Sample());
  EXPECT_NE(picture.constBits(), shifted.data() + 9);
}

TEST(RawPicture, RefusesBytesThatHoldNoWholePicture) {
  const QByteArray bytes = RawPictureBytes(Sample());
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  // One byte short (67) and four extra (72) both break the exact-size rule.
  EXPECT_TRUE(RawPicture(data, bytes.size() - 1).isNull());
  EXPECT_TRUE(RawPicture(data, bytes.size() + 4).isNull());
  EXPECT_TRUE(RawPicture(data, 7).isNull());
  EXPECT_TRUE(RawPicture(nullptr, 0).isNull());
  const quint32 empty[2] = {0, 3};
  EXPECT_TRUE(RawPicture(reinterpret_cast<const uchar*>(empty), 8).isNull());
  // Each side at 2^30 is beyond the 2^15 limit.
  const quint32 huge[2] = {0x40000000, 0x40000000};
  EXPECT_TRUE(RawPicture(reinterpret_cast<const uchar*>(huge), 8).isNull());
}

}  // namespace
}  // namespace launcher
