/*
 * Sets up the modal dialog base: title, modality, a 9-point design font and a client area sized
 * from twips. Each time the dialog shows, it is centred after QDialog's own show handling.
 */
#include "crestpad/screens/crestpad_dialog.h"

#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace crestpad {

CrestpadDialog::CrestpadDialog(const QString& caption, QSize clientTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(caption);
  setModal(true);
  setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  // The client area is sized, not the frame. The twips are turned into a size by tool::TwipsSize.
  tool::FitClientArea(*this, tool::TwipsSize(clientTwips.width(), clientTwips.height()));
}

void CrestpadDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs on every show, after the base handling, so each reopening is centred again.
  tool::CenterForm(*this);
}

}  // namespace crestpad
