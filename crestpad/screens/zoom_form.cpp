#include "crestpad/screens/zoom_form.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/form_controls.h"
#include "crestpad/screens/item_keys.h"
#include "crestpad/screens/logo_canvas.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/tool_artwork.h"
#include "tool_common/window_geometry.h"

namespace crestpad {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

const QColor kHeadingGround(0xFF, 0xE0, 0xC0);
const char* const kTextLabels[kMaxTextItems] = {"テキスト１", "テキスト２", "テキスト３",
                                                "テキスト４", "テキスト５", "テキスト６"};

std::optional<QColor> ColourOf(FormColour colour) {
  if (!colour)
    return std::nullopt;
  return QColor::fromRgb(static_cast<QRgb>(*colour));
}

}  // namespace

ZoomForm::ZoomForm(QtNavigator& navigator, CrestpadMainForm& editor, ZoomKind kind)
    : CrestpadForm(navigator), editor_(editor), logic_(editor.logic(), kind) {
  setWindowTitle(tool::FromCp932(logic_.Caption()));
  const QFont font = DesignFont(DesignFace::kProportionalGothic, 9.75);
  setFont(font);
  const QSize client = tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips);
  PlacedPicture(this, QRect(QPoint(0, 0), client))->setPixmap(tool::BackgroundPicture(client));
  label1_ = PlacedLabel(this, tool::FromCp932(logic_.Title()),
                        DesignFont(DesignFace::kProportionalGothic, 20.25), Qt::white,
                        TwipsRect(240, 240, 5175, 495));
  PlacedLabel(this, QStringLiteral("QR-M910"),
              DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
              TwipsRect(10680, 120, 1095, 255));
  PlacedHeading(this, QStringLiteral("拡大表示"), font, kHeadingGround,
                TwipsRect(5040, 1080, 855, 255));
  switch_ = PlacedButton(this, tool::FromCp932(logic_.SwitchCaption()), font,
                         TwipsRect(6360, 1080, 1695, 375));
  cmdZoom1_ = PlacedButton(this, QStringLiteral("戻る"), font, TwipsRect(8400, 1080, 1695, 375));

  picture2_ = new LogoCanvas(
      editor.logic(), logic_.view(), logic_.itemTool(), CanvasGround::kWhite,
      [this] { ShowLogic(); }, this);
  const QRect place = kind == ZoomKind::kTwice ? TwipsRect(1680, 1800, 8640, 5400)
                                               : TwipsRect(2880, 2280, 6480, 4050);
  picture2_->move(place.topLeft());

  label4_ = PlacedSelector(this, QStringLiteral("グラフィック ロゴ"), font,
                           TwipsRect(600, 7560, 1455, 375));
  label4_->installEventFilter(this);
  for (int item = 0; item < kMaxTextItems; ++item) {
    selectText_[item] = PlacedSelector(this, QString::fromUtf8(kTextLabels[item]), font,
                                       TwipsRect(2160 + 1560 * item, 7560, 1455, 375));
    selectText_[item]->installEventFilter(this);
    if (item >= logic_.editor().textItemCount())
      selectText_[item]->hide();
  }

  connect(cmdZoom1_, &QPushButton::clicked, this, [this] { Back(); });
  connect(switch_, &QPushButton::clicked, this, [this] { SwitchView(); });
  auto* keys = new ItemKeyFilter(this, [this](int keyCode, int shiftState) {
    logic_.KeyPressed(keyCode, shiftState);
    ShowLogic();
  });
  keys->InstallOn(*this);
  cmdZoom1_->setFocus();
  ShowLogic();
}

void ZoomForm::ShowLogic() {
  SetGroundColour(*label4_, QPalette::Window,
                  ColourOf(logic_.selectorColour(logic_.editor().logo().graphicItem)));
  for (int item = 0; item < kMaxTextItems; ++item)
    SetGroundColour(*selectText_[item], QPalette::Window, ColourOf(logic_.selectorColour(item)));
  picture2_->Refresh();
}

bool ZoomForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == label4_) {
      logic_.ClickGraphicLabel();
      ShowLogic();
      return true;
    }
    for (int item = 0; item < kMaxTextItems; ++item) {
      if (watched == selectText_[item]) {
        logic_.ClickTextLabel(item);
        ShowLogic();
        return true;
      }
    }
  }
  return CrestpadForm::eventFilter(watched, event);
}

void ZoomForm::Back() {
  logic_.Leave();
  editor_.ZoomLeft(std::nullopt);
}

void ZoomForm::SwitchView() {
  logic_.Leave();
  editor_.ZoomLeft(logic_.other());
}

}  // namespace crestpad
