#include "tool_common/qt/plain_text.h"

#include <QTextDocument>
#include <QWidget>

namespace tool {

QString PlainAsRichText(const QString& text) {
  if (text.isEmpty())
    return text;
  // Blanks kept as they are: rich text would draw a run of them as one, and
  // an ideographic space as a narrow one.
  return QStringLiteral("<span style=\"white-space:pre\">") + text.toHtmlEscaped() +
         QStringLiteral("</span>");
}

void SetPlainToolTip(QWidget& widget, const QString& text) {
  widget.setToolTip(Qt::mightBeRichText(text) ? PlainAsRichText(text) : text);
}

}  // namespace tool
