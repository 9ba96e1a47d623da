#pragma once
// Window sizes and places in twips, and the centring of a window
// (window_placement.h places the windows on their screens).

#include <QRect>
#include <QSize>

class QWidget;

namespace tool {

// A length given in twips, in pixels.
int TwipsPixels(int twips);
// A place given in twips (left, top, width, height), in pixels.
QRect TwipsRect(int left, int top, int width, int height);
// A size given in twips, in pixels.
QSize TwipsSize(int width, int height);

// CenterForm: places the window (its frame) in the middle of its screen; one
// taller than the screen goes 10 pixels (150 twips) below the top, one wider
// starts at the screen's left edge.
void CenterForm(QWidget& window);

// FitFormClientArea: sizes the window so that its client area (the central
// widget of a main window, below its menu bar; else the window itself)
// measures 12000 by 9000 twips, that is 800 by 600 pixels.
void FitFormClientArea(QWidget& window);

// Sizes the window so that its client area measures client pixels, and fixes
// that size (the windows have a fixed single border).
void FitClientArea(QWidget& window, QSize client);

}  // namespace tool
