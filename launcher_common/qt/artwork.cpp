/*
 * Paints the launcher's background, its button pictures and its icon with QPainter onto images of
 * fixed size. Every text goes through DrawFitting, which measures it against its box first. A
 * single text that does not fit makes the whole picture nullopt instead of one with a clipped
 * caption. The three looks of a button differ only in the colours, frame width and shift that
 * ColoursOf picks, so they share one layout.
 */
#include "launcher_common/qt/artwork.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/register_drawing.h"

namespace launcher {

namespace {

using tool::ButtonLook;

constexpr QSize kBackgroundSize(800, 600);
constexpr int kBandHeight = 130;
constexpr int kButtonsLeft = 405;
const QRect kRegisterArea(40, 190, 330, 290);

const QColor kInk(0x1B, 0x2A, 0x3D);
const QColor kNavy(0x12, 0x2E, 0x5C);
const QColor kBlue(0x2F, 0x5F, 0x9E);
const QColor kAmber(0xD9, 0x82, 0x2B);

QFont Gothic(double points, bool bold) {
  return tool::DesignFont(tool::DesignFace::kProportionalGothic, points, bold);
}

// Draws text in box with the font, or gives false when it does not fit.
bool DrawFitting(QPainter& painter, const QRect& box, int flags, const QFont& font,
                 const QString& text) {
  const QFontMetrics metrics(font);
  // Measured as one line in the given font. The check comes before setFont, so a refused text
  // leaves the painter's font unchanged.
  if (metrics.horizontalAdvance(text) > box.width() || metrics.height() > box.height())
    return false;
  painter.setFont(font);
  painter.drawText(box, flags, text);
  return true;
}

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // 3780 × 0.0254 ≈ 96.01, and both axes get the same density.
  image.setDotsPerMeterX(3780);  // 96 dots per inch
  image.setDotsPerMeterY(3780);
  return image;
}

struct ButtonColours {
  QColor top;
  QColor bottom;
  QColor frame;
  QColor mark;
  int frameWidth;
  int shift;  // the face moves down and right while pressed
};

// kNormal leaves the switch and reaches the final return, as would any value not listed.
ButtonColours ColoursOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::kLit:
      return {QColor(0xFF, 0xF7, 0xE8), QColor(0xFF, 0xDC, 0xA3), kAmber, kAmber, 2, 0};
    case ButtonLook::kPressed:
      return {QColor(0xF6, 0xC7, 0x83),
              QColor(0xFF, 0xE4, 0xB8),
              QColor(0xA8, 0x5C, 0x16),
              QColor(0xA8, 0x5C, 0x16),
              2,
              2};
    case ButtonLook::kNormal:
      break;
  }
  return {
      QColor(0xFB, 0xFC, 0xFE), QColor(0xD9, 0xE2, 0xEE), QColor(0x7A, 0x8C, 0xA6), kBlue, 1, 0};
}

}  // namespace

std::optional<QImage> DrawBackground(const BackgroundTexts& texts) {
  QImage image = Blank(kBackgroundSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The gradient starts at the band's lower edge, so everything above it gets the first colour.
  // The band is painted over that part next.
  QLinearGradient light(0, kBandHeight, 0, kBackgroundSize.height());
  light.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
  light.setColorAt(1, QColor(0xD5, 0xDF, 0xEC));
  painter.fillRect(image.rect(), light);
  QLinearGradient band(0, 0, kBackgroundSize.width(), 0);
  band.setColorAt(0, kNavy);
  band.setColorAt(1, kBlue);
  painter.fillRect(QRect(0, 0, kBackgroundSize.width(), kBandHeight), band);
  // A 4-pixel amber line under the band, from y 130 to 133.
  painter.fillRect(QRect(0, kBandHeight, kBackgroundSize.width(), 4), kAmber);

  const int textWidth = kBackgroundSize.width() - 80;
  painter.setPen(Qt::white);
  // The first text that does not fit stops the drawing, and the half-drawn image is dropped.
  if (!DrawFitting(painter, QRect(40, 14, textWidth, 66), Qt::AlignLeft | Qt::AlignBottom,
                   Gothic(36, true), texts.title) ||
      !DrawFitting(painter, QRect(42, 84, textWidth, 34), Qt::AlignLeft | Qt::AlignVCenter,
                   Gothic(15, false), texts.subtitle))
    return std::nullopt;

  // The register on a soft shadow, its model name below.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 28));
  // Drawn before the register so that it lies underneath. The area's bottom() is 190 + 290 − 1 =
  // 479, so the ellipse runs from y 457 to 491 and from x 60 to 360.
  painter.drawEllipse(QRectF(kRegisterArea.left() + 20, kRegisterArea.bottom() - 22,
                             kRegisterArea.width() - 30, 34));
  tool::DrawRegister(painter, kRegisterArea);
  painter.setPen(kNavy);
  // The model box starts 22 pixels below the register area, at y 501, and is 40 pixels tall.
  if (!DrawFitting(
          painter,
          QRect(kRegisterArea.left(), kRegisterArea.bottom() + 22, kRegisterArea.width(), 40),
          Qt::AlignHCenter | Qt::AlignVCenter, Gothic(20, true), texts.model))
    return std::nullopt;

  painter.setPen(kInk);
  const int promptHeight = 30;
  // The prompt ends 8 pixels above promptBottom, the first button's top. With promptBottom 200,
  // the box is QRect(405, 162, 363, 30), lined up with the buttons' left edge and as wide as a
  // button.
  if (!DrawFitting(
          painter,
          QRect(kButtonsLeft, texts.promptBottom - promptHeight - 8, kButtonWidth, promptHeight),
          Qt::AlignLeft | Qt::AlignBottom, Gothic(12, true), texts.prompt))
    return std::nullopt;
  return image;
}

std::optional<QImage> DrawButton(const QString& caption, ButtonLook look) {
  const ButtonColours colours = ColoursOf(look);
  QImage image = Blank(QSize(kButtonWidth, kButtonHeight));
  // This colour shows outside the rounded corners, since Format_RGB32 has no transparency.
  image.fill(QColor(0xE4, 0xEA, 0xF2));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // Inset by 1.5 so that a frame up to 2 pixels wide, centred on the edge, stays inside the image.
  const QRectF face = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient shade(0, 0, 0, kButtonHeight);
  shade.setColorAt(0, colours.top);
  shade.setColorAt(1, colours.bottom);
  painter.setPen(QPen(colours.frame, colours.frameWidth));
  painter.setBrush(shade);
  painter.drawRoundedRect(face, 7, 7);

  const int shift = colours.shift;
  // When pressed, shift 2 moves both the mark and the caption 2 pixels right and down, while the
  // face stays in place. middle then goes from 28.5 to 30.5.
  const qreal middle = kButtonHeight / 2.0 + shift;
  QPainterPath mark;
  // A triangle pointing right, 14 pixels wide and 18 tall, centred on middle.
  mark.moveTo(20 + shift, middle - 9);
  mark.lineTo(34 + shift, middle);
  mark.lineTo(20 + shift, middle + 9);
  mark.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.mark);
  painter.drawPath(mark);

  painter.setPen(kInk);
  // The caption starts at x 48, past the mark, and is 303 pixels wide.
  const QRect captionBox(48 + shift, shift, kButtonWidth - 60, kButtonHeight);
  if (!DrawFitting(painter, captionBox, Qt::AlignLeft | Qt::AlignVCenter, Gothic(15, true),
                   caption))
    return std::nullopt;
  return image;
}

QImage DrawIcon(int size) {
  // Unlike the other pictures, ARGB32 with a transparent fill, so the rounded corners show what
  // lies behind. Every position is a fraction of size.
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  QLinearGradient shade(0, 0, 0, s);
  shade.setColorAt(0, kBlue);
  shade.setColorAt(1, kNavy);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.18, s * 0.18);
  painter.setBrush(QColor(0xF4, 0xF7, 0xFB));
  painter.drawRoundedRect(QRectF(s * 0.12, s * 0.16, s * 0.76, s * 0.70), s * 0.10, s * 0.10);
  tool::DrawRegister(painter, QRectF(s * 0.16, s * 0.20, s * 0.68, s * 0.60));
  painter.fillRect(QRectF(s * 0.12, s * 0.88, s * 0.76, s * 0.04), kAmber);
  return image;
}

}  // namespace launcher
