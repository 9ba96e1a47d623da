#pragma once
// The launchers' keyboard (the install menu's way, for both): each button
// takes the focus, in the order given; Tab, Right and Down move it on to the
// next, round to the first, Shift+Tab, Left and Up back; the pointer over a
// button gives it the focus. Space presses the focused button as every
// button does, Return and Enter as in every window (return_key.h).

#include <vector>

#include "tool_common/qt/picture_button.h"

namespace launcher {

void TakeTheFocusInTurn(const std::vector<tool::PictureButton*>& buttons);

}  // namespace launcher
