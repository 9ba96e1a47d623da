#pragma once
// The controls of the logo maker's windows, placed as the designs give them
// (twips turned into pixels by the caller).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <filesystem>

class QLabel;
class QPushButton;
class QWidget;

namespace crestpad {

void SetTextColour(QWidget& widget, const QColor& colour);

// A one-line label at its place, on a transparent or a white ground. It grows
// (right and down) when its text needs more room than the design gives, so
// that nothing is cut off.
QLabel* PlacedLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                    const QRect& place, bool onWhite = false);
// A label that sizes itself to its text, its top left corner at place.
QLabel* AutoSizeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                      QPoint place);
QPushButton* PlacedButton(QWidget* parent, const QString& caption, const QFont& font,
                          const QRect& place);
// A picture that fills its place; clickable ones show the pointing hand.
QLabel* PlacedPicture(QWidget* parent, const QRect& place, bool clickable = false);
// Shows the picture file (found without regard to letter case) in a label
// that sizes itself to it; false, the label unchanged, when the file is no
// picture that can be read.
bool ShowPictureFile(QLabel& label, const std::filesystem::path& picture);

}  // namespace crestpad
