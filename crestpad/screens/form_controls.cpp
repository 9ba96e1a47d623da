#include "crestpad/screens/form_controls.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/paths.h"

namespace crestpad {

namespace {

// A one-line label on a white ground.
QLabel* WhiteLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  tool::SetTextColour(*label, colour);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

}  // namespace

QLabel* PlacedLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                    const QRect& place, bool onWhite) {
  if (!onWhite)
    return tool::TransparentLabel(parent, text, font, colour, place);
  QLabel* label = WhiteLabel(parent, text, font, colour);
  label->setGeometry(place);
  tool::FitLabelToText(*label);
  return label;
}

QLabel* AutoSizeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                      QPoint place) {
  QLabel* label = WhiteLabel(parent, text, font, colour);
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
