#pragma once
// The one routine that draws a logo: the editor's canvas, the zoom views and
// the render that is saved and printed all paint through it, so that what the
// user sees is what the register prints. Text is drawn in black without
// antialiasing, in fonts sized in pixels at 96 dots per inch, each character
// placed by the top-left corner of its cell; a vertical item goes character
// by character down the canvas, each centred under the one before. Bold,
// italic and underline show at every size the views reach (bold_text.h).

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "crestpad/core/logo_layout.h"

class QPainter;

namespace crestpad {

// A text item as the canvas draws it.
struct SceneText {
  QString text;
  bool vertical = false;
  QPoint place;  // the top-left corner of the first character's cell
  QFont font;
};

struct SceneGraphic {
  QImage picture;  // stretched to the rectangle
  QRect rect;
};

struct LogoScene {
  QSize canvas;
  QImage background;  // drawn at the top-left corner over white; null: white alone
  std::optional<SceneGraphic> graphic;
  std::vector<SceneText> texts;
};

// The font a text item is drawn in: the style's face (the designs' "ＭＳ
// ゴシック" and "ＭＳ Ｐゴシック" are this desktop's IPA fonts), points turned
// into pixels at 96 dots per inch, bold, italic, underline, no antialiasing.
QFont CanvasFont(const TextItemStyle& style);
// The style as a view that scales the canvas by factor shows it: the size in
// whole points, rounded down.
TextItemStyle ScaledStyle(TextItemStyle style, double factor);
// A text item of the layout (code page 932) for the scene.
SceneText SceneTextOf(const TextItem& item, QPoint place, double factor);

// One character of a text item and the top-left corner of its cell.
struct TextCell {
  QString character;
  QPoint place;
};
// The cells of a text item: the whole text in one cell, or one cell per
// character for a vertical item.
std::vector<TextCell> TextCells(const SceneText& text);
// The rectangle the item's cells cover (where it takes the mouse).
QRect TextBounds(const SceneText& text);

void PaintScene(QPainter& painter, const LogoScene& scene);
// The scene on a canvas of its own: 32-bit, white where nothing is drawn.
QImage RenderScene(const LogoScene& scene);

}  // namespace crestpad
