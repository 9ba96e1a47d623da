/*
 * Draws the logo maker's pictures in code, each as a lambda handed to tool::DrawnPicture with a
 * painter and the picture's width and height. Every shape is placed as a fraction of w and h, so
 * the pictures follow the requested size. Only the selection marker's arm and grip, and a few
 * offsets and pen widths, are fixed in pixels.
 */
#include "crestpad/screens/crestpad_artwork.h"

#include <QPainter>
#include <QPainterPath>

#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"

namespace crestpad {

QPixmap ReceiptPicture(QSize size) {
  return tool::DrawnPicture(size, [](QPainter& painter, qreal w, qreal h) {
    // The slip with its torn lower edge, and a shadow behind it.
    QPainterPath slip;
    // The outline starts at the top left corner, runs along the top and down the right side, then
    // comes back leftwards along the torn bottom edge.
    slip.moveTo(w * 0.08, 0);
    slip.lineTo(w * 0.92, 0);
    const int teeth = 9;
    // The teeth share 84% of the width. With w = 90 each tooth is 8.4 wide.
    const qreal tooth = w * 0.84 / teeth;
    slip.lineTo(w * 0.92, h * 0.94);
    // Goes from right to left. Each pass adds a point down at h, halfway across tooth t, then a
    // notch back up at 0.94h. With w = 90, t = 9 puts the point at 7.2 + 8.4 * 8.5 = 78.6. The
    // last notch (t = 1) lands on the left edge at 0.08w, from which closeSubpath rises back to
    // the start.
    for (int t = teeth; t > 0; --t) {
      slip.lineTo(w * 0.08 + tooth * (t - 0.5), h);
      slip.lineTo(w * 0.08 + tooth * (t - 1), h * 0.94);
    }
    slip.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the same path moved 3 pixels down and right, drawn first so the slip covers
    // all but its lower right fringe.
    painter.drawPath(slip.translated(3, 3));
    painter.setPen(QColor(0xB0, 0xB8, 0xC4));
    painter.setBrush(Qt::white);
    painter.drawPath(slip);
    // The logo: a framed mark with the shop's initial and a name bar.
    const QRectF logo(w * 0.2, h * 0.05, w * 0.6, h * 0.2);
    painter.setPen(QPen(QColor(0x1E, 0x2A, 0x3A), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(logo, 4, 4);
    painter.setBrush(QColor(0x1E, 0x2A, 0x3A));
    // A square with sides of the frame's height less 10, set in the frame's left end. The initial
    // below is centred in the same square.
    painter.drawEllipse(
        QRectF(logo.left() + 6, logo.top() + 5, logo.height() - 10, logo.height() - 10));
    painter.setPen(Qt::white);
    painter.setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 12, true));
    painter.drawText(
        QRectF(logo.left() + 6, logo.top() + 5, logo.height() - 10, logo.height() - 10),
        Qt::AlignCenter, QStringLiteral("み"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x2A, 0x3A));
    // The name bar starts one frame height in, clear of the mark, stops 8 short of the frame's
    // right edge, and is 8 tall about the frame's middle.
    painter.drawRect(QRectF(logo.left() + logo.height(), logo.center().y() - 4,
                            logo.width() - logo.height() - 8, 8));
    // Printed lines: items and a total.
    painter.setBrush(QColor(0x9A, 0xA4, 0xB2));
    // Seven lines run from 0.34h to 0.34h + 6 * 0.075h = 0.79h. Every third line (2 and 5) is
    // shorter, and each line has a price stub at the right.
    for (int line = 0; line < 7; ++line) {
      const qreal y = h * (0.34 + line * 0.075);
      painter.drawRect(QRectF(w * 0.16, y, w * (line % 3 == 2 ? 0.30 : 0.42), 3));
      painter.drawRect(QRectF(w * 0.68, y, w * 0.16, 3));
    }
    painter.setBrush(QColor(0x1E, 0x2A, 0x3A));
    // The total's bar, thicker than the lines and spanning both columns, sits below the last line
    // at 0.88h.
    painter.drawRect(QRectF(w * 0.16, h * 0.88, w * 0.68, 4));
  });
}

QPixmap SdCardPicture(QSize size) {
  return tool::DrawnPicture(size, [](QPainter& painter, qreal w, qreal h) {
    QPainterPath card;
    // The top right corner is cut off diagonally, from 0.68w on the top edge down to 0.22h on the
    // right side.
    card.moveTo(w * 0.1, h * 0.05);
    card.lineTo(w * 0.68, h * 0.05);
    card.lineTo(w * 0.9, h * 0.22);
    card.lineTo(w * 0.9, h * 0.95);
    card.lineTo(w * 0.1, h * 0.95);
    card.closeSubpath();
    painter.setPen(QColor(0x16, 0x3F, 0x75));
    painter.setBrush(QColor(0x2F, 0x5F, 0x9E));
    painter.drawPath(card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE0, 0x8A, 0x1E));
    // Four contacts, 0.13w apart and each 0.08w wide, starting at 0.2w.
    for (int pin = 0; pin < 4; ++pin)
      painter.drawRect(QRectF(w * (0.2 + pin * 0.13), h * 0.1, w * 0.08, h * 0.16));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(w * 0.2, h * 0.45, w * 0.6, h * 0.36), 3, 3);
    painter.setPen(QColor(0x2F, 0x5F, 0x9E));
    painter.setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9, true));
    painter.drawText(QRectF(w * 0.2, h * 0.45, w * 0.6, h * 0.36), Qt::AlignCenter,
                     QStringLiteral("SD"));
  });
}

QPixmap StyleTogglePicture(TextStyleToggle toggle, bool on, QSize size) {
  return tool::DrawnPicture(size, [toggle, on](QPainter& painter, qreal w, qreal h) {
    // Inset by half a pixel so the 1-pixel edge lines below fall on whole pixels.
    const QRectF face(0.5, 0.5, w - 1, h - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(0xFF, 0xE8, 0x9C) : QColor(0xEC, 0xEC, 0xEC));
    painter.drawRect(face);
    // Light from the top left: a raised face when off, pressed in when on.
    const QColor light(Qt::white);
    const QColor shade(0x80, 0x80, 0x80);
    // Top and left edges are light when off and shaded when on; the bottom and right edges take
    // the other colour. This swap is what makes the face look raised or pressed in.
    painter.setPen(QPen(on ? shade : light, 1));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(QPen(on ? light : shade, 1));
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    QFont font = tool::DesignFont(tool::DesignFace::kProportionalGothic, 10.5,
                                  toggle == TextStyleToggle::kBold);
    font.setItalic(toggle == TextStyleToggle::kItalic);
    font.setUnderline(toggle == TextStyleToggle::kUnderline);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    // Any toggle other than bold or italic draws "U".
    const char* letter = toggle == TextStyleToggle::kBold     ? "B"
                         : toggle == TextStyleToggle::kItalic ? "I"
                                                              : "U";
    // When on, the letter shifts one pixel down and right along with the pressed-in look.
    painter.drawText(face.translated(on ? 1 : 0, on ? 1 : 0), Qt::AlignCenter,
                     QString::fromLatin1(letter));
  });
}

QPixmap SelectionMarkerPicture(QSize size) {
  return tool::DrawnPicture(size, [](QPainter& painter, qreal w, qreal h) {
    const QColor red(0xE0, 0x10, 0x10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    const qreal arm = 2;
    // The top and left arms each run 72% of the size and are 2 pixels thick. The 6 by 6 square
    // marks the corner, and nothing else is painted, so the rest stays clear.
    painter.drawRect(QRectF(0, 0, w * 0.72, arm));
    painter.drawRect(QRectF(0, 0, arm, h * 0.72));
    painter.drawRect(QRectF(0, 0, 6, 6));
  });
}

}  // namespace crestpad
