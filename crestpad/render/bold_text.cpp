#include "crestpad/render/bold_text.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>

namespace crestpad {

namespace {

// FreeType's synthetic bold widens a glyph by this part of its em.
constexpr double kBoldStrengthPerEm = 1.0 / 24;

// The first character of the text that leaves ink (a surrogate pair whole);
// empty when there is none.
QString FirstInkedCharacter(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isSpace())
      continue;
    const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return text.mid(i, width);
  }
  return {};
}

// The character drawn as the painter would draw it, transformed alike but
// for the place, on a white image of its own.
QImage DrawnAs(const QTransform& transform, const QFont& font, const QString& character) {
  const QFontMetrics metrics(font);
  const QRect cell(0, -metrics.ascent(), metrics.horizontalAdvance(character) + metrics.height(),
                   metrics.height());
  // Room for the slant of italics and the width bold adds, on every side.
  const QRect mapped = transform.mapRect(
      cell.adjusted(-cell.height(), -cell.height(), cell.height(), cell.height()));
  QImage image(mapped.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setTransform(transform * QTransform::fromTranslate(-mapped.left(), -mapped.top()));
  painter.setPen(Qt::black);
  painter.setFont(font);
  painter.drawText(QPoint(0, 0), character);
  return image;
}

}  // namespace

bool DrawsBoldAsRegular(const QPainter& painter, const QFont& font, const QString& text) {
  const QString character = FirstInkedCharacter(text);
  if (character.isEmpty())
    return false;
  const QTransform device = painter.deviceTransform();
  const QTransform transform(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
  QFont bold = font;
  bold.setBold(true);
  QFont regular = font;
  regular.setBold(false);
  return DrawnAs(transform, bold, character) == DrawnAs(transform, regular, character);
}

void DrawEmboldenedGlyphs(QPainter& painter, const QFont& font, QPointF baseline,
                          const QString& text) {
  QFont glyphs = font;
  glyphs.setUnderline(false);
  glyphs.setStrikeOut(false);
  glyphs.setOverline(false);
  const double strength = QFontInfo(font).pixelSize() * kBoldStrengthPerEm;
  QPainterPath outline;
  outline.addText(baseline + QPointF(strength / 2, -strength / 2), glyphs, text);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillPath(outline, Qt::black);
  painter.strokePath(outline, QPen(Qt::black, strength, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.restore();
}

}  // namespace crestpad
