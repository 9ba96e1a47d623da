/*
 * Colours controls' text and button faces, builds transparent labels grown to their text, and
 * drives the start windows' source labels through one event filter. SourceLabels sends a watched
 * label's events to LabelEvent by its index, and treats a mouse move over a background widget as
 * leaving every label. After each change it reports the pointer to the handlers, then asks the
 * colour handler for every label, so the logic's state decides the colours. underPointer_
 * remembers the label under the pointer, for when the focus is lost to a user's move.
 */
#include "tool_common/qt/form_labels.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "tool_common/qt/focus_reason.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/tab_order.h"

namespace tool {

namespace {

const QColor kRed(0xFF, 0x00, 0x00);

// The colour of role in the palette's enabled groups; the disabled group
// stays the one the control inherits.
void SetEnabledColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, role, colour);
  widget.setPalette(palette);
}

}  // namespace

void SetTextColour(QWidget& widget, const QColor& colour) {
  SetEnabledColour(widget, QPalette::WindowText, colour);
}

void SetFaceColour(QWidget& button, const QColor& colour) {
  SetEnabledColour(button, QPalette::Button, colour);
}

void FitLabelToText(QLabel& label) {
  // expandedTo keeps the larger of each dimension, so a label never shrinks below its design:
  // 100x20 with a hint of 120x16 becomes 120x20.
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
    // Tab only: a click leaves the focus where the keyboard had put it.
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(this);
  }
  ChainTabOrder(std::vector<QWidget*>(labels_.begin(), labels_.end()));
  for (QWidget* widget : background_) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
}

std::function<QColor(int)> SourceLabels::RedOrOwn(std::function<int()> redSource, QColor own) {
  return [redSource = std::move(redSource), own](int label) {
    // redSource is called anew for each label, so the colours follow the logic's current choice;
    // -1 matches no index, so every label gets own.
    return label == redSource() ? kRed : own;
  };
}

int SourceLabels::FocusedLabel() const {
  const auto focused =
      std::find_if(labels_.begin(), labels_.end(), [](const QLabel* l) { return l->hasFocus(); });
  return focused == labels_.end() ? -1 : static_cast<int>(focused - labels_.begin());
}

void SourceLabels::ShowColours() {
  for (std::size_t i = 0; i < labels_.size(); ++i)
    SetTextColour(*labels_[i], handlers_.colour(static_cast<int>(i)));
}

bool SourceLabels::LabelEvent(int index, QEvent* event) {
  QLabel* label = labels_[static_cast<std::size_t>(index)];
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter: {
      underPointer_ = index;
      const int focused = FocusedLabel();
      // Only when another label already holds the focus: with none focused, the pointer alone
      // never takes it, so the keys click nothing the user has not reached by Tab.
      if (focused >= 0 && focused != index)
        label->setFocus(Qt::MouseFocusReason);
      handlers_.pointerOver(index);
      ShowColours();
      // A move over the label is no move over the window behind it.
      return event->type() == QEvent::MouseMove;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The release must fall inside the label, so pressing on it and dragging off clicks nothing;
      // the release is consumed either way.
      if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
        handlers_.click(index);
      return true;
    }
    case QEvent::FocusIn:
      handlers_.pointerOver(index);
      ShowColours();
      return false;
    case QEvent::Leave:
      if (underPointer_ == index)
        underPointer_ = -1;
      return false;
    case QEvent::FocusOut:
      // The focus gone for a while (a message box, a menu) comes back here.
      if (IsUserFocusMove(static_cast<QFocusEvent*>(event)->reason())) {
        // The hover goes back to the label still under the pointer, if any; otherwise every label
        // turns back as over the background.
        if (underPointer_ >= 0)
          handlers_.pointerOver(underPointer_);
        else
          handlers_.pointerOverBackground();
        ShowColours();
      }
      return false;
    case QEvent::KeyPress: {
      const PressKey press = PressKeyOf(*static_cast<QKeyEvent*>(event));
      // A key that PressKeyOf recognises but that is not a press is still consumed, without a
      // click.
      if (press == PressKey::kOther)
        return false;
      if (press == PressKey::kPress)
        handlers_.click(index);
      return true;
    }
    default:
      return false;
  }
}

bool SourceLabels::eventFilter(QObject* watched, QEvent* event) {
  // watched is matched by pointer against the labels first, so a label is never also handled as
  // background.
  const auto label = std::find(labels_.begin(), labels_.end(), watched);
  if (label != labels_.end())
    return LabelEvent(static_cast<int>(label - labels_.begin()), event);
  if (event->type() == QEvent::MouseMove &&
      std::find(background_.begin(), background_.end(), watched) != background_.end()) {
    underPointer_ = -1;
    // No label shown keeps the focus: the keys would click a label unseen.
    if (const int focused = FocusedLabel(); focused >= 0)
      labels_[static_cast<std::size_t>(focused)]->clearFocus();
    handlers_.pointerOverBackground();
    ShowColours();
  }
  return false;
}

}  // namespace tool
