#pragma once
// The controls of the logo maker's windows, placed as the designs give them
// (twips turned into pixels by the caller).

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "crestpad/screens/selector_label.h"
#include "tool_common/qt/form_labels.h"

class QLabel;
class QPushButton;
class QWidget;

namespace crestpad {

using tool::SetTextColour;
// A colour given as 0xRRGGBB; nullopt (the desktop's own) stays so.
std::optional<QColor> ColourOf(std::optional<uint32_t> rgb);
// The ground of the editor's and the zoom views' headings.
QColor HeadingGround();
// The widget's ground in the role (Window for labels, Base for boxes and
// lists): the colour, or the desktop's own for nullopt.
void SetGroundColour(QWidget& widget, QPalette::ColorRole role, std::optional<QColor> colour);

// A one-line label at its place, on a transparent or a white ground. It grows
// (right and down) when its text needs more room than the design gives, so
// that nothing is cut off.
QLabel* PlacedLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                    const QRect& place, bool onWhite = false);
// The head of the editor, the zoom views and the send window: the
// background picture over the client area (lightAreas cut out of its dark
// band, for dark texts placed there), the title (white, 20.25 points) and
// the model name "QR-M910". Returns the title.
QLabel* PlacedWindowHead(QWidget* window, const QString& title,
                         const QRegion& lightAreas = QRegion());
// A heading: a one-line label on its own coloured ground.
QLabel* PlacedHeading(QWidget* parent, const QString& text, const QFont& font, const QColor& ground,
                      const QRect& place);
// A selector label on a white ground (selector_label.h).
SelectorLabel* PlacedSelector(QWidget* parent, const QString& text, const QFont& font,
                              const QRect& place);
// A label that sizes itself to its text, its top left corner at place.
QLabel* AutoSizeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                      QPoint place);
QPushButton* PlacedButton(QWidget* parent, const QString& caption, const QFont& font,
                          const QRect& place);
// A picture that fills its place; clickable ones show the pointing hand.
QLabel* PlacedPicture(QWidget* parent, const QRect& place, bool clickable = false);
// Shows the picture file (found without regard to letter case) in a label
// that sizes itself to it; false, the label unchanged, when the file is no
// picture that can be read whole.
bool ShowPictureFile(QLabel& label, const std::filesystem::path& picture);

}  // namespace crestpad
