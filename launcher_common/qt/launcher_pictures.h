#pragma once
// The pictures that the build drew for a launcher (launcher_add_pictures),
// read from its compiled-in resources :/<prefix>/<name>.png and, for the
// window's background, :/<prefix>/<name>.rgb32. The launcher registers the
// resources (Q_INIT_RESOURCE of <prefix>_pictures and <prefix>_backgrounds)
// before it reads one.

#include <QPixmap>
#include <QString>

#include "tool_common/qt/picture_button.h"

namespace launcher {

class LauncherPictures {
 public:
  explicit LauncherPictures(QString prefix) : prefix_(std::move(prefix)) {}

  QPixmap Picture(const QString& name) const;
  // Painted from the program's file, not a copy of it (raw_picture.h).
  QPixmap Background(const QString& name) const;
  // <base>_normal, <base>_lit and <base>_pressed, each read when first shown.
  tool::PictureButton::LookPictures Button(const QString& base) const;

 private:
  QString prefix_;
};

}  // namespace launcher
