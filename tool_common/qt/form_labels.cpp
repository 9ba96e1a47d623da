#include "tool_common/qt/form_labels.h"

#include <QLabel>
#include <QMouseEvent>

namespace tool {

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

QLabel* TransparentLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& colour, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TranslucentBackground);
  SetTextColour(*label, colour);
  label->setGeometry(place);
  FitLabelToText(*label);
  return label;
}

void FitLabelToText(QLabel& label) {
  label.resize(label.size().expandedTo(label.sizeHint()));
}

ChoiceLabels::ChoiceLabels(std::span<QLabel* const> labels, std::function<void(int)> pointerOver,
                           std::function<void(int)> click, QObject* parent)
    : QObject(parent),
      labels_(labels.begin(), labels.end()),
      pointerOver_(std::move(pointerOver)),
      click_(std::move(click)) {
  for (QLabel* label : labels_) {
    label->setMouseTracking(true);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }
}

bool ChoiceLabels::eventFilter(QObject* watched, QEvent* event) {
  for (int index = 0; index < static_cast<int>(labels_.size()); ++index) {
    if (watched != labels_[index])
      continue;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      pointerOver_(index);
      // A move over the label is no move over the window behind it.
      return event->type() == QEvent::MouseMove;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          labels_[index]->rect().contains(mouse->position().toPoint()))
        click_(index);
      return true;
    }
    return false;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tool
