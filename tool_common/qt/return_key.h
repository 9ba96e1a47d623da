#pragma once
// Return and Enter press the focused push button in every window, so that
// the keyboard alone works every button; Qt does so only in dialogs. A
// dialog's Return without a focused button stays Qt's: it presses the default
// button.

namespace tool {

// Installs the press on the running application (a QApplication must exist);
// a second call changes nothing. Check boxes, option buttons and tool buttons
// are no push buttons (the picture buttons are); Return held with Ctrl, Alt
// or Meta presses nothing.
void PressFocusedButtonsOnReturn();

}  // namespace tool
