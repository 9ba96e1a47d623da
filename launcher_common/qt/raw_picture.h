#pragma once
// The launchers' window backgrounds as the build stores them: the width and
// the height (32 bits each, in the machine's byte order), then the rows of a
// QImage::Format_RGB32 picture. Kept uncompressed among the program's
// resources, a background is painted straight from the program's file: a
// start neither decodes it nor fills memory of its own with it.

#include <QByteArray>
#include <QImage>

namespace launcher {

QByteArray RawPictureBytes(const QImage& picture);

// The picture over bytes, which must outlive it; copied only when the bytes
// are not 32-bit aligned. A null image when they do not hold a whole picture.
QImage RawPicture(const uchar* bytes, qint64 size);

}  // namespace launcher
