#pragma once
// The keys that press a control. Return and Enter press the focused push
// button in every window, so that the keyboard alone works every button; Qt
// does so only in dialogs. A dialog's Return without a focused button stays
// Qt's: it presses the default button. The controls that are no buttons take
// the keys a button takes (PressKeyOf).

class QKeyEvent;

namespace tool {

// What a key is to a control that the keyboard presses as a button (a
// clickable label, a list that opens its entry): space, Return and Enter,
// not held with Ctrl, Alt or Meta, press it; the repeats of such a key held
// down press nothing more but are its own.
enum class PressKey {
  kOther,   // not a press: the control's own handling
  kPress,   // press the control
  kRepeat,  // nothing more, but no one else's either
};
PressKey PressKeyOf(const QKeyEvent& key);

// Installs the press on the running application (a QApplication must exist);
// a second call changes nothing. Check boxes, option buttons and tool buttons
// are no push buttons (the picture buttons are); Return held with Ctrl, Alt
// or Meta presses nothing.
void PressFocusedButtonsOnReturn();

}  // namespace tool
