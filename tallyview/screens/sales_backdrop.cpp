/*
 * Shared builders for the sales tool's windows. LayBackdrop sets the client area's font, fits and
 * fixes the window's size, and lays the background with the two white title labels over it.
 * DesignButton and MakeToolDialog give buttons and dialogs the design's font and a fixed geometry
 * given in twips.
 */
#include "tallyview/screens/sales_backdrop.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "tallyview/screens/navigator_qt.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"

namespace tallyview {

using tool::DesignFace;
using tool::DesignFont;

QLabel* LayBackdrop(SalesMainForm& window) {
  QWidget* area = window.client();
  area->setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  tool::FitFormClientArea(window);
  // The size is fixed only after FitFormClientArea has set it, so this call must come second.
  window.setFixedSize(window.size());
  // The background is created before the title labels; Qt stacks later siblings above earlier
  // ones, which keeps the titles visible over it.
  QLabel* background = tool::BackgroundLabel(area);
  tool::TransparentLabel(area, QStringLiteral("タリービュー"),
                         DesignFont(DesignFace::kProportionalGothic, 21.75), Qt::white,
                         tool::TwipsRect(240, 240, 3975, 495));
  tool::TransparentLabel(area, QStringLiteral("QR-M910"),
                         DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
                         tool::TwipsRect(10680, 120, 1095, 255));
  return background;
}

QPushButton* DesignButton(QWidget* parent, const QString& text, const QRect& place, double points) {
  auto* button = new QPushButton(text, parent);
  button->setFont(DesignFont(DesignFace::kProportionalGothic, points));
  button->setGeometry(place);
  return button;
}

void MakeToolDialog(QDialog& dialog, int widthTwips, int heightTwips) {
  // CustomizeWindowHint with only the title and close hints leaves the dialog a title bar with a
  // close button and no other window buttons.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  dialog.setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  // The client size is converted from twips to pixels by TwipsSize.
  dialog.setFixedSize(tool::TwipsSize(widthTwips, heightTwips));
  dialog.setModal(true);
}

}  // namespace tallyview
