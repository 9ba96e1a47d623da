#pragma once
// The main windows of the sales tool, registered with the navigator: the one
// place where a main window joins the program.

#include "tallyview/screens/navigator_qt.h"

namespace tallyview {

void RegisterSalesWindows(QtNavigator& navigator);

}  // namespace tallyview
