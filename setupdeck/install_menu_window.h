#pragma once
// The install menu's window: the background and the two picture buttons of
// InstallMenuLogic; the keyboard focus moves between the buttons with Tab and
// the arrow keys and follows the mouse, and shows as the button's lit picture.

#include "launcher_common/qt/picture_window.h"
#include "setupdeck/install_menu_logic.h"
#include "tool_common/qt/picture_button.h"

namespace setupdeck {

class InstallMenuWindow : public launcher::PictureWindow {
 public:
  explicit InstallMenuWindow(InstallMenuLogic& logic, QWidget* parent = nullptr);

  tool::PictureButton* button(int id) const;

 private:
  tool::PictureButton* AddButton(int id, int top);

  InstallMenuLogic& logic_;
  tool::PictureButton* readMe_;
  tool::PictureButton* install_;
};

}  // namespace setupdeck
