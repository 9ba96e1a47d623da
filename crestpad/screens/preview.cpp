/*
 * Lays out the modal save confirmation: the given picture file at the top, the fixed notice below
 * it, and OK and cancel buttons bound to accept and reject, whose result accepted() then reads.
 */
#include "crestpad/screens/preview.h"

#include <QLabel>
#include <QPushButton>

#include "crestpad/screens/form_controls.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace crestpad {

Preview::Preview(const std::filesystem::path& picture, QWidget* parent)
    : CrestpadDialog(QStringLiteral("クレストパッド"), QSize(4800, 4260), parent) {
  const QFont font = tool::DesignFont(tool::DesignFace::kProportionalGothic, 9);

  picture1_ = new QLabel(this);
  picture1_->move(tool::TwipsRect(240, 140, 4215, 1995).topLeft());
  ShowPictureFile(*picture1_, picture);
  PlacedLabel(this, QStringLiteral("印字率制限を超えたため、印字密度を調整して保存します。"), font,
              Qt::black, tool::TwipsRect(120, 3120, 4575, 255));
  const QFont buttonFont = tool::DesignFont(tool::DesignFace::kProportionalGothic, 9);
  command1_ =
      PlacedButton(this, QStringLiteral("OK"), buttonFont, tool::TwipsRect(1440, 3600, 1575, 495));
  command2_ = PlacedButton(this, QStringLiteral("キャンセル"), buttonFont,
                           tool::TwipsRect(3120, 3600, 1575, 495));
  // As the default button, OK is the one that Return or Enter triggers when no other button has
  // the focus.
  command1_->setDefault(true);
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
  connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace crestpad
