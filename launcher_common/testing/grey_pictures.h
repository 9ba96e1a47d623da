#pragma once
// Plain grey pictures of a launcher's button, for windows under test that
// need no artwork.

#include <QPixmap>

#include "launcher_common/qt/artwork.h"
#include "tool_common/qt/picture_button.h"

namespace launcher::testing {

inline tool::PictureButton::LookPictures GreyPictures() {
  tool::PictureButton::LookPictures pictures;
  for (tool::PictureButton::PictureMaker& maker : pictures) {
    maker = [] {
      QPixmap picture(kButtonWidth, kButtonHeight);
      picture.fill(Qt::gray);
      return picture;
    };
  }
  return pictures;
}

}  // namespace launcher::testing
