#pragma once
// The three pictures of a launcher's picture button.

namespace launcher {

enum class ButtonLook {
  kNormal,   // at rest
  kLit,      // under the mouse, or holding the keyboard focus
  kPressed,  // while the mouse button is down on it
};

}  // namespace launcher
