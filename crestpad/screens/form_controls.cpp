#include "crestpad/screens/form_controls.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/paths.h"

namespace crestpad {

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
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
