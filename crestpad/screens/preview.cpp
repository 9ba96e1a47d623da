#include "crestpad/screens/preview.h"

#include <QLabel>
#include <QPushButton>

#include "crestpad/screens/form_controls.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace crestpad {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

}  // namespace

Preview::Preview(const std::filesystem::path& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("クレストパッド"));
  setModal(true);
  const QFont font = DesignFont(DesignFace::kProportionalGothic, 9);
  setFont(font);
  tool::FitClientArea(*this, tool::TwipsSize(4800, 4260));

  picture1_ = new QLabel(this);
  picture1_->move(TwipsRect(240, 140, 4215, 1995).topLeft());
  ShowPictureFile(*picture1_, picture);
  PlacedLabel(this, QStringLiteral("印字率制限を超えたため、印字密度を調整して保存します。"), font,
              Qt::black, TwipsRect(120, 3120, 4575, 255));
  const QFont buttonFont = DesignFont(DesignFace::kProportionalGothic, 9);
  command1_ =
      PlacedButton(this, QStringLiteral("OK"), buttonFont, TwipsRect(1440, 3600, 1575, 495));
  command2_ = PlacedButton(this, QStringLiteral("キャンセル"), buttonFont,
                           TwipsRect(3120, 3600, 1575, 495));
  command1_->setDefault(true);
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
  connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
}

void Preview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  tool::CenterForm(*this);
}

}  // namespace crestpad
