#pragma once
// The focus drawn wherever it is, from the moment a window shows. Qt's
// styles draw a control's focus frame only once the keyboard has moved the
// focus in its window (a Tab), so that a window shown with the focus on a
// button showed none, and Space pressed a button unseen; and a list or a
// grid marks its current entry so faintly, or not at all when it has none,
// that it looks the same with the focus and without; a page of text that
// is only read shows no cursor, so nothing at all.

namespace tool {

// How far the ring round a view stands out of its edges, in pixels (within
// Qt's focus frame, which the style stands out as far): a view that fills a
// widget of its own leaves it that much room there.
inline constexpr int kFocusRingWidth = 2;

// From now on every window draws its focus frames from its showing, and the
// list, grid or page of text (a view that scrolls) that has the focus is
// ringed in the colour of the selection, outside its edges. Installed once
// on the running application (a QApplication must exist); a second call
// changes nothing.
void ShowTheFocusAlways();

}  // namespace tool
