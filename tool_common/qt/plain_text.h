#pragma once
// A text from data (a name, a file, a printer) where Qt takes rich text only,
// or reads a text that looks like markup as markup: handed over so that it
// shows as it is, its "<", ">" and "&" and its runs of blanks included.

#include <QString>

class QWidget;

namespace tool {

// The rich text that shows text as it is (empty for empty).
QString PlainAsRichText(const QString& text);

// The widget's tool tip showing text as it is: a tool tip reads a text that
// looks like markup (a file named "<S>...") as markup, so such a text is
// given as PlainAsRichText.
void SetPlainToolTip(QWidget& widget, const QString& text);

}  // namespace tool
