#pragma once
// Return and Enter press the focused push button in every window, so that
// the keyboard alone works every button; Qt does so only in dialogs. A
// dialog's Return without a focused button stays Qt's: it presses the default
// button.

class QToolButton;

namespace tool {

// Installs the press on the running application (a QApplication must exist);
// a second call changes nothing. Check boxes, option buttons and tool buttons
// are no push buttons; Return held with Ctrl, Alt or Meta presses nothing.
void PressFocusedButtonsOnReturn();

// A tool button of the window's own (a picture button), which Return and
// Enter press as they press push buttons; Qt's own widgets' tool buttons
// stay out.
void PressOnReturn(QToolButton& button);

}  // namespace tool
