#pragma once
// MenuForm, the picture menu's window: the background and the five picture
// buttons of MenuLogic, hidden while a tool runs.

#include <array>

#include "launcher_common/qt/picture_button.h"
#include "launcher_common/qt/picture_window.h"
#include "menu/menu_logic.h"

namespace menu {

class MenuForm : public launcher::PictureWindow {
 public:
  explicit MenuForm(MenuLogic& logic, QWidget* parent = nullptr);
  ~MenuForm() override;

  launcher::PictureButton* button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index));
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Shows what the logic holds: the buttons' pictures and the window itself.
  void Sync();

  MenuLogic& logic_;
  std::array<launcher::PictureButton*, kButtonCount> buttons_{};
  bool hiddenForTool_ = false;
};

}  // namespace menu
