#pragma once
// A double-click belongs to the window that took its first click. When that
// click opened another window in its place (a row of the home card's list
// opens its screen), the second click falls on the new window: Qt hands it
// over as a double-click without a press before it. There it is dropped,
// with its release, so that it opens nothing more.

namespace tool {

// Installs the drop on the running application (a QApplication must exist);
// a second call changes nothing.
void DropDoubleClicksBegunElsewhere();

}  // namespace tool
