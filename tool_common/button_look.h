#pragma once
// The three looks of a picture button (qt/picture_button.h): the launchers'
// logic chooses among them, and so does the button itself where no one else
// does.

namespace tool {

enum class ButtonLook {
  kNormal,   // at rest
  kLit,      // under the mouse, or holding the keyboard focus
  kPressed,  // while the mouse button is down on it
};

}  // namespace tool
