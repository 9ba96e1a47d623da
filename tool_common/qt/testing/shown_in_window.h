#pragma once
// What of a window the user sees: in a window cut to a small screen, the
// part of its client area that shows where it scrolls.

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <string>
#include <vector>

class QAbstractScrollArea;
class QLabel;
class QWidget;

namespace tool::testing {

// A part of a window to be read: a place in a widget, in its pixels.
struct ReadPart {
  QString name;
  const QWidget* widget;
  QRect place;
};

// A label's text as a part to be read: where it stands in the label's room
// by its alignment (one line, as the labels the tools place show it); for a
// label that shows a picture, the picture's place.
ReadPart TextOf(const QLabel& label);
// A widget (a picture) as a part to be read, whole.
ReadPart Whole(const QWidget& widget, const QString& name);
// The texts of the labels shown within widget (TextOf), those that read as
// one of apart left out.
std::vector<ReadPart> LabelTexts(const QWidget& widget, const std::vector<QString>& apart = {});
// The texts of the labels shown within widget that read as one of names:
// those LabelTexts leaves apart (a band's, which no control stands beside).
std::vector<ReadPart> LabelTextsAmong(const QWidget& widget, const std::vector<QString>& names);

// What of the window's client area shows, in the window's coordinates: in a
// window cut to its screen the part its scroll area shows, else the whole
// window.
QRect ShownRoom(const QWidget& window);

// Whether a place in a view that scrolls (a list's entry, a chart's text,
// in its viewport's pixels) shows whole: within the view's viewport and
// within what of its window's client area shows. The failure tells both.
::testing::AssertionResult ShownWholeIn(const QAbstractScrollArea& view, const QRect& inViewport);

// Whether the part shows whole: within its widget's window and, in a
// client area that scrolls, within what of it shows.
bool ShownWhole(const ReadPart& part);

// The names of the parts that show whole at no stop of one round of Tab
// from the control that has the focus (at most limit stops), each in 「」
// after a space; empty when every part showed.
std::string NeverShownByTab(const std::vector<ReadPart>& parts, int limit = 60);

// Whether the part comes whole into view by the keys that scroll the
// client area, the focused control leaving them: Home, else End and then
// PageUp as often as it takes.
bool ShownByScrollKeys(const ReadPart& part);
// The names of the parts that do not come into view so, each in 「」 after a
// space; empty when every part did.
std::string NeverShownByScrollKeys(const std::vector<ReadPart>& parts);

}  // namespace tool::testing
