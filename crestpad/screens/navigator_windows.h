#pragma once
// The windows of the logo maker, registered with the navigator: the one place
// where a main window joins the program (the start screen, the logo editor
// and the send window).

#include "crestpad/screens/navigator_qt.h"

namespace crestpad {

void RegisterCrestpadWindows(QtNavigator& navigator);

}  // namespace crestpad
