#pragma once
// The windows of the logo maker, registered with the navigator: the one place
// where a main window joins the program. The logo editor adds itself here
// (MainWindow::kEditor) when it is built.

#include "crestpad/screens/navigator_qt.h"

namespace crestpad {

void RegisterCrestpadWindows(QtNavigator& navigator);

}  // namespace crestpad
