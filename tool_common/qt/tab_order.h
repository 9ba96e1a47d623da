#pragma once
// The order in which Tab goes through a window's controls.

#include <initializer_list>
#include <span>

class QWidget;

namespace tool {

// Tab goes from each control to the next one given, Shift+Tab back; the
// last leads on to whatever followed it before.
void ChainTabOrder(std::span<QWidget* const> controls);
inline void ChainTabOrder(std::initializer_list<QWidget*> controls) {
  ChainTabOrder(std::span<QWidget* const>(controls.begin(), controls.size()));
}

}  // namespace tool
