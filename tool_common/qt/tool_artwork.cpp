/*
 * Paints the tools' shared pictures at run time with QPainter. DrawnPicture makes a transparent,
 * antialiased pixmap and passes its painter and size to a callback, which RegisterPicture and
 * HelpPicture supply. BackgroundPicture paints its own opaque pixmap instead.
 */
#include "tool_common/qt/tool_artwork.h"

#include <QLinearGradient>
#include <QPainter>

#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/register_drawing.h"

namespace tool {

namespace {

// The band behind the titles: 1200 twips.
constexpr int kBandHeight = 80;

}  // namespace

QPixmap DrawnPicture(QSize size, const std::function<void(QPainter&, qreal, qreal)>& draw) {
  QPixmap picture(size);
  // A new QPixmap's content is undefined, so it is cleared first to keep unpainted pixels
  // transparent.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, size.width(), size.height());
  return picture;
}

QPixmap BackgroundPicture(QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  // The light gradient starts at the band's bottom edge (y 80) and spans the rest of the height.
  // The fill covers the whole picture, and the band is painted over its top afterwards.
  QLinearGradient light(0, kBandHeight, 0, size.height());
  light.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
  light.setColorAt(1, QColor(0xD5, 0xDF, 0xEC));
  painter.fillRect(picture.rect(), light);
  QLinearGradient band(0, 0, size.width(), 0);
  band.setColorAt(0, QColor(0x12, 0x2E, 0x5C));
  band.setColorAt(1, QColor(0x2F, 0x5F, 0x9E));
  painter.fillRect(QRect(0, 0, size.width(), kBandHeight), band);
  // A 4-pixel accent line directly under the band, rows 80 to 83.
  painter.fillRect(QRect(0, kBandHeight, size.width(), 4), QColor(0xE0, 0x8A, 0x1E));
  return picture;
}

QPixmap RegisterPicture(QSize size) {
  return DrawnPicture(
      size, [](QPainter& painter, qreal w, qreal h) { DrawRegister(painter, QRectF(0, 0, w, h)); });
}

QPixmap HelpPicture(QSize size) {
  return DrawnPicture(size, [](QPainter& painter, qreal w, qreal h) {
    // The half-pixel inset keeps the antialiased 1-pixel outline inside the picture. For a 60×20
    // picture the face spans 0.5 to 59.5 across.
    const QRectF face(0.5, 0.5, w - 1.0, h - 1.0);
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, QColor(0x4E, 0x8C, 0xD8));
    shade.setColorAt(1, QColor(0x1F, 0x5A, 0xA6));
    painter.setPen(QColor(0x16, 0x3F, 0x75));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, 4, 4);
    painter.setPen(Qt::white);
    QFont font = DesignFont(DesignFace::kProportionalGothic, 9.75, true);
    painter.setFont(font);
    painter.drawText(face, Qt::AlignCenter, QStringLiteral("? HELP"));
  });
}

}  // namespace tool
