/*
 * Builds and styles the Qt widgets of the logo maker's windows: labels on a transparent, white or
 * coloured ground, selector labels, buttons and pictures at given rectangles. Optional 0xRRGGBB
 * colours map to Qt colours, and nullopt restores the application palette's colour. White-ground
 * labels share Whiten, which sets the font, plain-text format, text colour and an auto-filled
 * white Window role.
 */
#include "crestpad/screens/form_controls.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "crestpad/core/picture_file.h"
#include "crestpad/render/logo_render.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace crestpad {

std::optional<QColor> ColourOf(std::optional<uint32_t> rgb) {
  if (!rgb)
    return std::nullopt;
  // QColor::fromRgb takes red, green and blue from the low 24 bits of the QRgb and ignores the top
  // byte.
  return QColor::fromRgb(static_cast<QRgb>(*rgb));
}

QColor HeadingGround() {
  return {0xFF, 0xE0, 0xC0};
}

void SetGroundColour(QWidget& widget, QPalette::ColorRole role, std::optional<QColor> colour) {
  QPalette palette = widget.palette();
  // nullopt takes the application palette's colour for this widget, undoing any earlier colour.
  palette.setColor(role, colour ? *colour : QApplication::palette(&widget).color(role));
  widget.setPalette(palette);
}

namespace {

// A label's font and colour, on a white ground.
void Whiten(QLabel& label, const QFont& font, const QColor& colour) {
  label.setFont(font);
  // Plain text stops markup-like text from being read as rich text. Auto fill is needed for the
  // Window colour to be painted.
  label.setTextFormat(Qt::PlainText);
  tool::SetTextColour(label, colour);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  label.setPalette(palette);
  label.setAutoFillBackground(true);
}

// A one-line label on a white ground.
QLabel* WhiteLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  Whiten(*label, font, colour);
  return label;
}

}  // namespace

QLabel* PlacedLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                    const QRect& place, bool onWhite) {
  // Transparent labels go to the shared helper. White ones are placed first, so FitLabelToText
  // grows them from the design's rectangle.
  if (!onWhite)
    return tool::TransparentLabel(parent, text, font, colour, place);
  QLabel* label = WhiteLabel(parent, text, font, colour);
  label->setGeometry(place);
  tool::FitLabelToText(*label);
  return label;
}

QLabel* PlacedWindowHead(QWidget* window, const QString& title, const QRegion& lightAreas) {
  using tool::DesignFace;
  using tool::DesignFont;
  // The background is created first, and later siblings stack above it, so the title and model
  // name draw over it.
  tool::BackgroundLabel(window, lightAreas);
  QLabel* label =
      tool::TransparentLabel(window, title, DesignFont(DesignFace::kProportionalGothic, 20.25),
                             Qt::white, tool::TwipsRect(240, 240, 5175, 495));
  tool::TransparentLabel(window, QStringLiteral("QR-M910"),
                         DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
                         tool::TwipsRect(10680, 120, 1095, 255));
  return label;
}

QLabel* PlacedHeading(QWidget* parent, const QString& text, const QFont& font, const QColor& ground,
                      const QRect& place) {
  // Built as a white label, after which its Window colour is replaced by the ground.
  QLabel* label = PlacedLabel(parent, text, font, Qt::black, place, true);
  SetGroundColour(*label, QPalette::Window, ground);
  return label;
}

SelectorLabel* PlacedSelector(QWidget* parent, const QString& text, const QFont& font,
                              const QRect& place) {
  auto* label = new SelectorLabel(text, parent);
  Whiten(*label, font, Qt::black);
  label->setGeometry(place);
  tool::FitLabelToText(*label);
  return label;
}

QLabel* AutoSizeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                      QPoint place) {
  QLabel* label = WhiteLabel(parent, text, font, colour);
  // The label is moved first and then adjustSize runs, so its size comes from its text alone.
  label->move(place);
  label->adjustSize();
  return label;
}

QPushButton* PlacedButton(QWidget* parent, const QString& caption, const QFont& font,
                          const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setFont(font);
  button->setGeometry(place);
  return button;
}

QLabel* PlacedPicture(QWidget* parent, const QRect& place, bool clickable) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(place);
  // Scaled contents stretch any pixmap to fill the place.
  picture->setScaledContents(true);
  if (clickable)
    picture->setCursor(Qt::PointingHandCursor);
  return picture;
}

bool ShowPictureFile(QLabel& label, const std::filesystem::path& picture) {
  // Read by the name's own bytes: a code page 932 name does not survive a
  // round trip through the window layer's text.
  if (picture.empty())
    return false;
  const auto bytes = ReadPictureFileBytes(picture);
  const QImage image = bytes ? DecodePictureBytes(*bytes) : QImage();
  // A read or decode failure returns before the label is touched.
  if (image.isNull())
    return false;
  const QPixmap pixmap = QPixmap::fromImage(image);
  label.setPixmap(pixmap);
  // The label takes the pixmap's own size, replacing its placed size.
  label.resize(pixmap.size());
  return true;
}

}  // namespace crestpad
