#pragma once
// The windows of the sales tool, registered with the navigator: the one place
// where a main window or a dialog joins the program. The report menu, the
// reading chooser and the viewer register here as they are built.

#include "tallyview/screens/navigator_qt.h"

namespace tallyview {

void RegisterSalesWindows(QtNavigator& navigator);

}  // namespace tallyview
