#include "tool_common/qt/form_labels.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace tool {

namespace {

const QColor kRed(0xFF, 0x00, 0x00);

}  // namespace

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

void FitLabelToText(QLabel& label) {
  label.resize(label.size().expandedTo(label.sizeHint()));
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

SourceLabels::SourceLabels(std::vector<QLabel*> labels, std::vector<QWidget*> background,
                           Handlers handlers, QObject* parent)
    : QObject(parent),
      labels_(std::move(labels)),
      background_(std::move(background)),
      handlers_(std::move(handlers)) {
  for (QLabel* label : labels_) {
    label->setMouseTracking(true);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }
  for (QWidget* widget : background_) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
}

std::function<QColor(int)> SourceLabels::RedOrOwn(std::function<int()> redSource, QColor own) {
  return [redSource = std::move(redSource), own](int label) {
    return label == redSource() ? kRed : own;
  };
}

void SourceLabels::ShowColours() {
  for (std::size_t i = 0; i < labels_.size(); ++i)
    SetTextColour(*labels_[i], handlers_.colour(static_cast<int>(i)));
}

bool SourceLabels::eventFilter(QObject* watched, QEvent* event) {
  const auto label = std::find(labels_.begin(), labels_.end(), watched);
  if (label != labels_.end()) {
    const int index = static_cast<int>(label - labels_.begin());
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      handlers_.pointerOver(index);
      ShowColours();
      // A move over the label is no move over the window behind it.
      return event->type() == QEvent::MouseMove;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          (*label)->rect().contains(mouse->position().toPoint()))
        handlers_.click(index);
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::MouseMove &&
      std::find(background_.begin(), background_.end(), watched) != background_.end()) {
    handlers_.pointerOverBackground();
    ShowColours();
  }
  return false;
}

}  // namespace tool
