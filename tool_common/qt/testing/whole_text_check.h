#pragma once
// A check the window tests of every tool make: each label, button, check box
// and option button shows its whole text with the font it is drawn in; and
// what a label or tool tip shows of a text, which loses its tags where the
// text is read as markup.

#include <QString>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace tool::testing {

// The controls of the window (itself and every descendant visible in it) that
// show less than their whole text: one line each with the control's class,
// object name, text and the room it lacks. Empty when every text is whole.
// The window need not be shown; it is polished first, so that style sheets
// and fonts are those it is drawn with.
std::vector<std::string> ClippedTexts(QWidget& window);

// The text the label shows, as plain text: one that reads its text as markup
// (rich text, or automatic and looking like markup) shows it without its
// tags, a name holding "<S>" struck through and the tag gone.
QString ShownText(const QLabel& label);
// Tags a name may hold that markup reads (struck through, bold, underlined):
// for the cases of a check that a name shows as it is.
inline constexpr const char* kMarkupTags[] = {"<S>", "<B>", "<U>"};
// The same for the widget's tool tip, which reads a text that looks like
// markup as markup.
QString ShownToolTip(const QWidget& widget);

}  // namespace tool::testing
