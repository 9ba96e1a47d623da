#pragma once
// The logo maker's file lists act on the entry they highlight, however the
// user reached it: a click, the arrow keys, Home and End, the page keys or
// the start of its name typed. A click on the entry already highlighted acts
// on it again (a saved logo chosen anew after a picture from a file).

#include <functional>

class QListWidget;

namespace crestpad {

// Calls choose (row) whenever the user highlights an entry of the list, and
// when the user clicks the entry that is highlighted; choose (-1) when the
// user takes the highlight off (Ctrl with a click or Space). What the window
// itself highlights, with the list's signals blocked, calls nothing.
void ActOnHighlightedEntry(QListWidget& list, std::function<void(int row)> choose);

}  // namespace crestpad
