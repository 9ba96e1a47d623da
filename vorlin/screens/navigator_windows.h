#pragma once
// The windows of the programming tool, registered with the navigator: the
// one place where a main window and the character pad join the program.

#include "vorlin/screens/navigator_qt.h"

namespace vorlin {

void RegisterVorlinWindows(QtNavigator& navigator);

}  // namespace vorlin
