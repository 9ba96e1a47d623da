#include "launcher_common/qt/launcher_pictures.h"

namespace launcher {

QPixmap LauncherPictures::Picture(const QString& name) const {
  return QPixmap(QStringLiteral(":/%1/%2.png").arg(prefix_, name));
}

ButtonPictures LauncherPictures::Button(const QString& base) const {
  auto maker = [pictures = *this, base](const QString& look) -> PictureMaker {
    return [pictures, name = base + look] { return pictures.Picture(name); };
  };
  return {maker(QStringLiteral("_normal")), maker(QStringLiteral("_lit")),
          maker(QStringLiteral("_pressed"))};
}

}  // namespace launcher
