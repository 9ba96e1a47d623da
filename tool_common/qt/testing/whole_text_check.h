#pragma once
// A check the window tests of every tool make: each label, button, check box
// and option button shows its whole text with the font it is drawn in.

#include <string>
#include <vector>

class QWidget;

namespace tool::testing {

// The controls of the window (itself and every descendant visible in it) that
// show less than their whole text: one line each with the control's class,
// object name, text and the room it lacks. Empty when every text is whole.
// The window need not be shown; it is polished first, so that style sheets
// and fonts are those it is drawn with.
std::vector<std::string> ClippedTexts(QWidget& window);

}  // namespace tool::testing
