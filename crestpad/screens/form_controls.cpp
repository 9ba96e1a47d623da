#include "crestpad/screens/form_controls.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/paths.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/tool_artwork.h"
#include "tool_common/window_geometry.h"

namespace crestpad {

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

std::optional<QColor> ColourOf(std::optional<uint32_t> rgb) {
  if (!rgb)
    return std::nullopt;
  return QColor::fromRgb(static_cast<QRgb>(*rgb));
}

QColor HeadingGround() {
  return {0xFF, 0xE0, 0xC0};
}

void SetGroundColour(QWidget& widget, QPalette::ColorRole role, std::optional<QColor> colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour ? *colour : QApplication::palette(&widget).color(role));
  widget.setPalette(palette);
}

namespace {

QLabel* Label(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
              bool onWhite) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  SetTextColour(*label, colour);
  if (onWhite) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
  } else {
    label->setAttribute(Qt::WA_TranslucentBackground);
  }
  return label;
}

}  // namespace

QLabel* PlacedLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                    const QRect& place, bool onWhite) {
  QLabel* label = Label(parent, text, font, colour, onWhite);
  const QSize need = label->sizeHint();
  label->setGeometry(QRect(place.topLeft(), place.size().expandedTo(need)));
  return label;
}

QLabel* PlacedWindowHead(QWidget* window, const QString& title) {
  using tool::DesignFace;
  using tool::DesignFont;
  const QSize client = tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips);
  PlacedPicture(window, QRect(QPoint(0, 0), client))->setPixmap(tool::BackgroundPicture(client));
  QLabel* label = PlacedLabel(window, title, DesignFont(DesignFace::kProportionalGothic, 20.25),
                              Qt::white, tool::TwipsRect(240, 240, 5175, 495));
  PlacedLabel(window, QStringLiteral("QR-M910"),
              DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
              tool::TwipsRect(10680, 120, 1095, 255));
  return label;
}

QLabel* PlacedHeading(QWidget* parent, const QString& text, const QFont& font, const QColor& ground,
                      const QRect& place) {
  QLabel* label = PlacedLabel(parent, text, font, Qt::black, place, true);
  SetGroundColour(*label, QPalette::Window, ground);
  return label;
}

QLabel* PlacedSelector(QWidget* parent, const QString& text, const QFont& font,
                       const QRect& place) {
  QLabel* label = Label(parent, text, font, Qt::black, true);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  label->setGeometry(QRect(place.topLeft(), place.size().expandedTo(label->sizeHint())));
  return label;
}

QLabel* AutoSizeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                      QPoint place) {
  QLabel* label = Label(parent, text, font, colour, true);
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
  picture->setScaledContents(true);
  if (clickable)
    picture->setCursor(Qt::PointingHandCursor);
  return picture;
}

bool ShowPictureFile(QLabel& label, const std::filesystem::path& picture) {
  QPixmap pixmap;
  if (picture.empty() || !pixmap.load(QFile::decodeName(platform::ResolveCase(picture).c_str())))
    return false;
  label.setPixmap(pixmap);
  label.resize(pixmap.size());
  return true;
}

}  // namespace crestpad
