#pragma once
// Plain grey launcher buttons, for windows under test that need no artwork.

#include <QPixmap>
#include <QWidget>
#include <vector>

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

// One grey button at each top, in the column the launchers' buttons stand in;
// the buttons are owned by `client`.
inline std::vector<tool::PictureButton*> GreyButtonsAt(QWidget* client,
                                                       const std::vector<int>& tops) {
  std::vector<tool::PictureButton*> buttons;
  for (const int top : tops) {
    auto* button = new tool::PictureButton(client);
    button->SetPictures(GreyPictures());
    button->SetLookChooser([](const tool::PictureButton&) { return tool::ButtonLook::kNormal; });
    button->setGeometry(405, top, kButtonWidth, kButtonHeight);
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace launcher::testing
