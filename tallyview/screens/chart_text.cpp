/*
 * Converts between plain text and the chart library's rich text: ChartText escapes it through
 * PlainAsRichText, and DrawnChartText reads it back through a QTextDocument.
 */
#include "tallyview/screens/chart_text.h"

#include <QTextDocument>

#include "tool_common/qt/plain_text.h"

namespace tallyview {

QString ChartText(const QString& text) {
  return tool::PlainAsRichText(text);
}

QString DrawnChartText(const QString& richText) {
  QTextDocument document;
  document.setHtml(richText);
  return document.toPlainText();
}

}  // namespace tallyview
