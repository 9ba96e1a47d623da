#include "launcher_common/qt/launcher_pictures.h"

namespace launcher {

QPixmap LauncherPictures::Picture(const QString& name) const {
  return QPixmap(QStringLiteral(":/%1/%2.png").arg(prefix_, name));
}

ButtonPictures LauncherPictures::Button(const QString& base) const {
  return {Picture(base + QStringLiteral("_normal")), Picture(base + QStringLiteral("_lit")),
          Picture(base + QStringLiteral("_pressed"))};
}

}  // namespace launcher
