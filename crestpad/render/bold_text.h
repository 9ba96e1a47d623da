#pragma once
// Bold text drawn bold at every size. A face without a bold of its own (the
// IPA fonts) is made bold by the font engine as it renders glyphs into its
// glyph cache; glyphs too large for that cache (64 pixels and more, which
// the zoom views reach) are filled from their outlines, which it leaves
// regular. Where the painter would draw a bold font as it draws the regular
// weight, the outlines are widened here as the engine widens its glyphs.

#include <QPointF>

class QFont;
class QPainter;
class QString;

namespace crestpad {

// Whether the painter, as it is transformed now, draws the text in the bold
// font exactly as in the regular weight (a text without ink: false).
bool DrawsBoldAsRegular(const QPainter& painter, const QFont& font, const QString& text);

// Draws the text's glyphs once more, widened by the engine's strength of
// bold (a 24th of the em) to the right and upwards, as its synthetic bold
// grows a glyph: over the regular glyphs drawn at the same baseline, the
// text shows bold. The font's lines (underline) are not widened.
void DrawEmboldenedGlyphs(QPainter& painter, const QFont& font, QPointF baseline,
                          const QString& text);

}  // namespace crestpad
