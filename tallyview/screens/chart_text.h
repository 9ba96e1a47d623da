#pragma once
// The chart library lays out every text it draws (a bar's name, a legend
// entry, a title) as rich text: a text from data, a name or a caption, is
// handed over in the form that draws it as it is, its "<", ">" and "&" and
// its runs of blanks included, never read as markup.

#include <QString>

namespace tallyview {

// The rich text that the chart library draws as text (empty for empty).
QString ChartText(const QString& text);

// The text the chart library draws for richText, as set (whole).
QString DrawnChartText(const QString& richText);

}  // namespace tallyview
