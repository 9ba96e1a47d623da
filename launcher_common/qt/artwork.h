#pragma once
// The launchers' pictures, drawn by the build (tools/draw_launcher_pictures):
// the window backgrounds, the three pictures of each button and the icon.
// A text that would not fit its place is refused, so that no picture shows a
// caption cut short.

#include <QImage>
#include <QString>
#include <optional>

#include "tool_common/button_look.h"

namespace launcher {

inline constexpr int kButtonWidth = 363;
inline constexpr int kButtonHeight = 57;

struct BackgroundTexts {
  QString title;     // the suite's title, in the band at the top
  QString subtitle;  // below the title
  QString model;     // the model name under the picture of the register
  QString prompt;    // above the buttons
  int promptBottom;  // the top of the first button
};

// 800 by 600 pixels; nullopt when a text does not fit.
std::optional<QImage> DrawBackground(const BackgroundTexts& texts);

// One picture of a button, 363 by 57 pixels: the caption behind a triangle
// mark. Nullopt when the caption does not fit.
std::optional<QImage> DrawButton(const QString& caption, tool::ButtonLook look);

// The program's icon, size by size pixels.
QImage DrawIcon(int size);

}  // namespace launcher
