#pragma once
// Window placement of the tools' windows.

class QWidget;

namespace tool {

// CenterForm: places the window (its frame) in the middle of its screen; one
// taller than the screen goes 10 pixels (150 twips) below the top.
void CenterForm(QWidget& window);

// FitFormClientArea: sizes the window so that its client area (the central
// widget of a main window, below its menu bar; else the window itself)
// measures 12000 by 9000 twips, that is 800 by 600 pixels.
void FitFormClientArea(QWidget& window);

}  // namespace tool
