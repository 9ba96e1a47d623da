#pragma once
// Whether the focus shows where it is: what a control's window draws on and
// around the control while it has the focus, against what it draws once the
// focus is taken away.

#include <gtest/gtest.h>

class QWidget;

namespace tool::testing {

// The control, which has the focus, drawn with it and without it (the focus
// taken away for a moment, then given back): success when the focus shows
// as a mark, on the control or round it, that is no mere shade and is at
// least half as long as the control's edge is round (a frame, a ring, the
// text's colour); a list whose chosen entry looks the same with the focus
// and without fails.
::testing::AssertionResult FocusDrawn(QWidget& control);

}  // namespace tool::testing
