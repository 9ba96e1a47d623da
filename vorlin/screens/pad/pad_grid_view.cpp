/*
 * Paints the pad's one row of cells from the CharacterPad it references, which must outlive the
 * view. CellDisplay turns control bytes into Unicode control pictures, and CodeInForm also uses it
 * to measure cell widths. paintEvent scrolls the row so the current column stays visible. It draws
 * each cell as a picture or as centred text and frames the current column with a dotted line.
 */
#include "vorlin/screens/pad/pad_grid_view.h"

#include <QPainter>
#include <QPixmap>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_geometry.h"
#include "vorlin/screens/pad/pad_pictures.h"

namespace vorlin {

PadGridView::PadGridView(const CharacterPad& pad, QWidget* parent) : QFrame(parent), pad_(pad) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  // The grid never takes focus, so clicks leave keyboard input with the text box.
  setFocusPolicy(Qt::NoFocus);
}

QString PadGridView::CellDisplay(std::string_view character) {
  if (character.size() == 1) {
    const auto byte = static_cast<unsigned char>(character[0]);
    // For example, 0x0F is drawn as U+240F, and 0x7F as U+2421.
    if (byte < 0x20)
      return QString(QChar(0x2400 + byte));
    if (byte == 0x7F)
      return QString(QChar(0x2421));
  }
  return tool::FromCp932(character);
}

void PadGridView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  const auto& cells = pad_.cells();

  // The grid scrolls so that the current cell stays in view.
  int currentRight = 0;
  // The right edge of the current column, with column 0 included. If it lies 100 px past the
  // visible width, the row starts 100 px left of the frame.
  for (int i = 0; i <= pad_.currentColumn() && i < static_cast<int>(cells.size()); ++i)
    currentRight += tool::TwipsPixels(cells[i].width);
  int x = area.left() - std::max(0, currentRight - area.width());
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const PadCell& cell = cells[i];
    const QRect box(x, area.top(), tool::TwipsPixels(cell.width), area.height());
    x += box.width();
    // Column 0 still takes up width, but nothing is drawn in it, not even the current-column
    // frame.
    if (i == 0)
      continue;
    if (!cell.picture.empty()) {
      const QPixmap picture = PadPicture(cell.picture);
      if (!picture.isNull()) {
        // Pictures are centred horizontally and sit on the cell's bottom edge. bottom() is
        // inclusive, hence the + 1.
        painter.drawPixmap(box.left() + (box.width() - picture.width()) / 2,
                           box.bottom() + 1 - picture.height(), picture);
      }
    } else if (!cell.text.empty()) {
      painter.drawText(box, Qt::AlignCenter, CellDisplay(cell.text));
    }
    if (i == pad_.currentColumn()) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
      // The frame is shrunk by one pixel so it stays inside its cell, and the text pen is restored
      // afterwards.
      painter.drawRect(box.adjusted(0, 0, -1, -1));
      painter.setPen(palette().color(QPalette::Text));
    }
  }
}

}  // namespace vorlin
