/*
 * Draws a cash-register picture into area, with every coordinate a fraction of the area's width
 * and height so that the picture scales with it. The save and translate at the start, and the
 * restore at the end, leave the painter's brush, pen, hints and origin as the caller had them.
 */
#include "tool_common/qt/register_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace tool {

void DrawRegister(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(area.topLeft());
  const qreal w = area.width();
  const qreal h = area.height();
  const QColor body(0x3B, 0x4A, 0x5E);
  const QColor face(0xE9, 0xED, 0xF2);
  // The display on its post.
  painter.setPen(Qt::NoPen);
  painter.setBrush(body);
  painter.drawRect(QRectF(w * 0.62, h * 0.18, w * 0.06, h * 0.22));
  painter.drawRoundedRect(QRectF(w * 0.45, h * 0.04, w * 0.40, h * 0.18), 4, 4);
  painter.setBrush(QColor(0x7C, 0xD3, 0x8A));
  painter.drawRect(QRectF(w * 0.49, h * 0.08, w * 0.32, h * 0.10));
  // The printer and the key pad.
  painter.setBrush(body);
  QPainterPath top;
  top.moveTo(w * 0.10, h * 0.62);
  top.lineTo(w * 0.22, h * 0.38);
  top.lineTo(w * 0.90, h * 0.38);
  top.lineTo(w * 0.94, h * 0.62);
  top.closeSubpath();
  painter.drawPath(top);
  painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
  painter.drawRect(QRectF(w * 0.26, h * 0.30, w * 0.16, h * 0.10));
  painter.setBrush(face);
  // Three rows of six keys make 18 in all. Each lower row shifts left by 1.2% of the width, so the
  // pad leans like the slanted top. For example, row 2, column 0 starts at x = 0.46w − 0.024w =
  // 0.436w.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 6; ++column) {
      painter.drawRoundedRect(QRectF(w * (0.46 + column * 0.07) - row * w * 0.012,
                                     h * (0.42 + row * 0.06), w * 0.05, h * 0.04),
                              1.5, 1.5);
    }
  }
  // The cash drawer.
  painter.setBrush(body.darker(120));
  painter.drawRoundedRect(QRectF(w * 0.06, h * 0.64, w * 0.90, h * 0.30), 5, 5);
  painter.setBrush(face);
  painter.drawRect(QRectF(w * 0.40, h * 0.76, w * 0.20, h * 0.05));
  painter.restore();
}

}  // namespace tool
