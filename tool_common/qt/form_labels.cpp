#include "tool_common/qt/form_labels.h"

#include <QLabel>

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

}  // namespace tool
