/*
 * Reads a launcher's pictures from its compiled-in resources under prefix_. Button pictures are
 * decoded from PNG when asked for. A background is wrapped straight over its resource bytes.
 * Button gives three makers that read the normal, lit and pressed pictures only when each is first
 * called.
 */
#include "launcher_common/qt/launcher_pictures.h"

#include <QResource>

#include "launcher_common/qt/raw_picture.h"

namespace launcher {

QPixmap LauncherPictures::Picture(const QString& name) const {
  return QPixmap(QStringLiteral(":/%1/%2.png").arg(prefix_, name));
}

QPixmap LauncherPictures::Background(const QString& name) const {
  const QResource resource(QStringLiteral(":/%1/%2.rgb32").arg(prefix_, name));
  // A compressed resource's data() holds the compressed bytes, which RawPicture cannot read as
  // rows.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
    return {};
  return QPixmap::fromImage(RawPicture(resource.data(), resource.size()), Qt::NoFormatConversion);
}

tool::PictureButton::LookPictures LauncherPictures::Button(const QString& base) const {
  // The maker holds its own copy of the pictures object, so the makers can outlive this object.
  auto maker = [pictures = *this, base](const QString& look) -> tool::PictureButton::PictureMaker {
    return [pictures, name = base + look] { return pictures.Picture(name); };
  };
  return {maker(QStringLiteral("_normal")), maker(QStringLiteral("_lit")),
          maker(QStringLiteral("_pressed"))};
}

}  // namespace launcher
