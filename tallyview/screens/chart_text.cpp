#include "tallyview/screens/chart_text.h"

#include <QTextDocument>

namespace tallyview {

QString ChartText(const QString& text) {
  if (text.isEmpty())
    return text;
  // Blanks kept as they are: rich text would draw a run of them as one, and
  // an ideographic space as a narrow one.
  return QStringLiteral("<span style=\"white-space:pre\">") + text.toHtmlEscaped() +
         QStringLiteral("</span>");
}

QString DrawnChartText(const QString& richText) {
  QTextDocument document;
  document.setHtml(richText);
  return document.toPlainText();
}

}  // namespace tallyview
