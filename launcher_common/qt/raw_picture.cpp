/*
 * Writes and reads the launchers' raw background format. RawPictureBytes converts to RGB32 and
 * appends the size header and the rows, with no line padding. RawPicture checks that the size
 * matches exactly and wraps the bytes in place.
 */
#include "launcher_common/qt/raw_picture.h"

#include <cstdint>
#include <cstring>

namespace launcher {

namespace {

constexpr qint64 kHeaderSize = 2 * sizeof(std::uint32_t);

}  // namespace

QByteArray RawPictureBytes(const QImage& picture) {
  const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(rows.width()),
                                 static_cast<std::uint32_t>(rows.height())};
  QByteArray bytes(reinterpret_cast<const char*>(size), kHeaderSize);
  for (int y = 0; y < rows.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rows.width() * 4);
  return bytes;
}

QImage RawPicture(const uchar* bytes, qint64 size) {
  if (!bytes || size < kHeaderSize)
    return {};
  std::uint32_t dimensions[2];
  std::memcpy(dimensions, bytes, kHeaderSize);
  const auto [width, height] = dimensions;
  // With both sides at most 2^15, width*height*4 stays within 2^32, so the product cannot overflow
  // qint64; a 5×3 picture must be exactly 8+60 = 68 bytes.
  if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15 ||
      size != kHeaderSize + qint64{width} * height * 4)
    return {};
  const uchar* rows = bytes + kHeaderSize;
  const QImage picture(rows, static_cast<int>(width), static_cast<int>(height),
                       static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
  // The painting code reads rows by whole pixels.
  if (reinterpret_cast<std::uintptr_t>(rows) % alignof(std::uint32_t) != 0)
    return picture.copy();
  return picture;
}

}  // namespace launcher
