/*
 * Turns layout text items into fonts and cells and paints a whole scene through one painter.
 * SceneTextOf builds each font through ScaledStyle and CanvasFont; TextCells gives the cells that
 * both TextBounds and PaintScene walk, so the mouse area and the drawing use the same positions.
 * PaintScene saves and restores the painter, leaving a caller's own settings as they were.
 */
#include "crestpad/render/logo_scene.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "crestpad/render/bold_text.h"
#include "tool_common/leading_number.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"

namespace crestpad {

namespace {

// The characters of a text, a surrogate pair kept whole.
std::vector<QString> Characters(const QString& text) {
  std::vector<QString> characters;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high surrogate as the last code unit has no partner and is taken alone.
    const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    characters.push_back(text.mid(i, width));
    i += width - 1;
  }
  return characters;
}

int RoundedHalfEven(double value) {
  return static_cast<int>(tool::RoundHalfEven(value));
}

}  // namespace

QFont CanvasFont(const TextItemStyle& style) {
  const QString name = tool::FromCp932(style.fontName);
  const auto design = tool::DesignFaceNamed(name);
  QFont font(design ? tool::DesignFamily(*design) : name);
  // 24 points give 24 × 96 / 72 = 32 pixels; a size that rounds to 0 is held at 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.size * 96.0 / 72.0))));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  font.setKerning(false);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

TextItemStyle ScaledStyle(TextItemStyle style, double factor) {
  // 9 points in a view scaled by 1.5 give 13.5, shown as 13.
  style.size = std::floor(style.size * factor);
  return style;
}

SceneText SceneTextOf(const TextItem& item, QPoint place, double factor) {
  return {tool::FromCp932(item.text), item.vertical, place,
          CanvasFont(ScaledStyle(item.style, factor))};
}

std::vector<TextCell> TextCells(const SceneText& text) {
  if (!text.vertical)
    return {{text.text, text.place}};
  const QFontMetrics metrics(text.font);
  const std::vector<QString> characters = Characters(text.text);
  std::vector<TextCell> cells;
  int x = text.place.x();
  int y = text.place.y();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    cells.push_back({characters[i], QPoint(x, y)});
    const int width = metrics.horizontalAdvance(characters[i]);
    const int nextWidth =
        i + 1 < characters.size() ? metrics.horizontalAdvance(characters[i + 1]) : 0;
    // Each cell steps down by the line height. x moves by half this advance less half the next,
    // keeping centres on one axis: at x 20 with advances 15 and 8, 20 + 7.5 − 4 = 23.5 rounds to
    // 24.
    y = RoundedHalfEven(y + metrics.height());
    x = RoundedHalfEven(x + width / 2.0 - nextWidth / 2.0);
  }
  return cells;
}

QRect TextBounds(const SceneText& text) {
  const QFontMetrics metrics(text.font);
  QRect bounds;
  for (const TextCell& cell : TextCells(text))
    bounds |= QRect(cell.place, QSize(metrics.horizontalAdvance(cell.character), metrics.height()));
  return bounds;
}

void PaintScene(QPainter& painter, const LogoScene& scene) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.fillRect(QRect(QPoint(0, 0), scene.canvas), Qt::white);
  if (!scene.background.isNull())
    painter.drawImage(QPoint(0, 0), scene.background);
  if (scene.graphic && !scene.graphic->picture.isNull())
    painter.drawImage(scene.graphic->rect, scene.graphic->picture);
  painter.setPen(Qt::black);
  for (const SceneText& text : scene.texts) {
    painter.setFont(text.font);
    const int ascent = QFontMetrics(text.font).ascent();
    // Large glyphs can come out regular where the bold is synthetic.
    const bool embolden = text.font.bold() && DrawsBoldAsRegular(painter, text.font, text.text);
    for (const TextCell& cell : TextCells(text)) {
      // Cells are placed by their top-left corner, while drawText takes a baseline.
      const QPoint baseline = cell.place + QPoint(0, ascent);
      painter.drawText(baseline, cell.character);
      if (embolden)
        DrawEmboldenedGlyphs(painter, text.font, baseline, cell.character);
    }
  }
  painter.restore();
}

QImage RenderScene(const LogoScene& scene) {
  QImage canvas(scene.canvas, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  PaintScene(painter, scene);
  return canvas;
}

}  // namespace crestpad
