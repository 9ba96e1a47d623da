#pragma once
// Escape in a menu opened from a window's menu bar closes the menu and gives
// the keyboard back to the control that had it, as many desktops do. Qt
// leaves the menu bar holding the keyboard instead, its title marked only
// where the style draws it (Fusion does not): no focus showed, Tab did
// nothing and Return opened the menu again, until a second Escape.

namespace tool {

// From now on in every window. Installed once on the running application (a
// QApplication must exist); a second call changes nothing.
void LeaveTheMenuBarOnEscape();

}  // namespace tool
