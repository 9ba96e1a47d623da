#pragma once
// The logo maker's file lists act on the entry they highlight, however the
// user reached it: a click, the arrow keys, Home and End, the page keys or
// the start of its name typed. A click on the entry already highlighted acts
// on it again (a saved logo chosen anew after a picture from a file).

#include <QListWidget>
#include <functional>

namespace crestpad {

// Calls choose (row) whenever the user highlights an entry of the list, and
// when the user clicks the entry that is highlighted; choose (-1) when the
// user takes the highlight off (Ctrl with a click or Space). What the window
// itself highlights, with the list's signals blocked, calls nothing.
void ActOnHighlightedEntry(QListWidget& list, std::function<void(int row)> choose);

// A list that Tab or Shift+Tab brings the focus into highlights the row it
// marks as current (Qt marks the first when none was), so that the row it
// shows is the one it acts on. A list whose highlight the window took off
// (a picture from a file chosen instead) marks none and stays so.
class TabHighlightsCurrentRow : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace crestpad
