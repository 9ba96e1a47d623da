#pragma once
// The keyboard as a window test drives it: keys go where the user's keys go.

#include <gtest/gtest.h>

#include <Qt>
#include <vector>

class QWidget;

namespace tool::testing {

// The window made the active one, where the user's keys go, as the desktop
// makes a window that is shown (again) active: false when it does not
// become so. The offscreen platform keeps a hidden window as its focus
// window, and a window shown again after one of its own kind was hidden
// is not activated anew; another window active for a moment makes the
// activation a change it passes on.
bool MakeActive(QWidget& window);

// The window as a W, made active (MakeActive); null when it is another
// kind or does not become active.
template <class W>
W* ActiveAs(QWidget* window) {
  auto* as = dynamic_cast<W*>(window);
  return as && MakeActive(*as) ? as : nullptr;
}

// The control with the focus once window, as the desktop makes a window
// that shows, is active; null without a window or where it does not become
// active.
QWidget* FocusOnceActive(QWidget* window);

// A key as the user types it: to the open menu, else to the control with the
// focus, else to the active window. False when there is none of them.
bool TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Tab until control has the focus, at most limit times; false when it never
// came.
bool TabTo(const QWidget& control, int limit = 40);

// The control pressed by the keyboard: Tab until it has the focus (TabTo),
// then Space. False when Tab never brought it.
bool PressByKeyboard(const QWidget& control);

// The controls Tab stops at, once round: the one with the focus first, then
// those Tab goes on to until it comes back (at most limit stops).
std::vector<QWidget*> TabRound(int limit = 60);
// Of those stops, the ones among controls, in the order Tab reaches them
// from the first of controls on.
std::vector<QWidget*> TabStopsAmong(const std::vector<QWidget*>& controls);

// A start window's ◆ choices by the keyboard: the window made active, Tab
// stopping at each choice in the order given, then at choices[chosen].
::testing::AssertionResult TabToChoice(QWidget& window, const std::vector<QWidget*>& choices,
                                       std::size_t chosen);

}  // namespace tool::testing
