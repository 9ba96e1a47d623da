#pragma once
// MenuForm, the picture menu's window: the background and the five picture
// buttons of MenuLogic, hidden while a tool runs. The keyboard reaches the
// buttons as in the install menu (TakeTheFocusInTurn); the pointer over the
// background takes the focus from them, as it puts them all at rest.

#include <array>

#include "launcher_common/qt/picture_window.h"
#include "menu/menu_logic.h"
#include "tool_common/qt/picture_button.h"

namespace menu {

class MenuForm : public launcher::PictureWindow {
 public:
  explicit MenuForm(MenuLogic& logic, QWidget* parent = nullptr);
  ~MenuForm() override;

  tool::PictureButton* button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index));
  }

 private:
  // The pointer over the background: every button at rest.
  void PointerOverBackground();

  // Shows what the logic holds: the buttons' pictures and the window itself.
  void Sync();

  MenuLogic& logic_;
  std::array<tool::PictureButton*, kButtonCount> buttons_{};
  bool hiddenForTool_ = false;
};

}  // namespace menu
