#include "crestpad/screens/open_form.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "crestpad/screens/crestpad_artwork.h"
#include "crestpad/screens/form_controls.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/tool_artwork.h"
#include "tool_common/window_geometry.h"

namespace crestpad {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

const QColor kDarkGrey(0x40, 0x40, 0x40);

const char* const kChoiceCaptions[kChoiceCount] = {"◆店名ロゴ", "◆領収証ロゴ", "◆店名ロゴ",
                                                   "◆領収証ロゴ"};
constexpr int kChoiceTops[kChoiceCount] = {2160, 2880, 4680, 5400};

QColor ColourOf(uint32_t rgb) {
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

}  // namespace

OpenForm::OpenForm(QtNavigator& navigator) : CrestpadForm(navigator), logic_(navigator) {
  setWindowTitle(QStringLiteral("クレストパッド"));
  setFont(DesignFont(DesignFace::kProportionalGothic, 18));
  const QSize client = tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips);

  image7_ = PlacedPicture(this, QRect(QPoint(0, 0), client));
  image7_->setPixmap(tool::BackgroundPicture(client));
  // The decorations of the right half.
  QLabel* image1 = PlacedPicture(this, TwipsRect(6720, 1560, 2400, 4200));
  image1->setPixmap(ReceiptPicture(image1->size()));
  QLabel* image2 = PlacedPicture(this, TwipsRect(8640, 3360, 2595, 2310));
  image2->setPixmap(tool::RegisterPicture(image2->size()));
  QLabel* image4 = PlacedPicture(this, TwipsRect(9480, 1680, 960, 1200));
  image4->setPixmap(SdCardPicture(image4->size()));
  // A move over a decoration is a move over the background.
  for (QLabel* decoration : {image1, image2, image4})
    decoration->setAttribute(Qt::WA_TransparentForMouseEvents);

  PlacedLabel(this, QStringLiteral("クレストパッド"),
              DesignFont(DesignFace::kProportionalGothic, 21.75), Qt::white,
              TwipsRect(240, 240, 4215, 495));
  PlacedLabel(this, QStringLiteral("QR-M910"),
              DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
              TwipsRect(10680, 120, 1095, 255));
  const QFont headingFont = DesignFont(DesignFace::kProportionalGothic, 24);
  PlacedLabel(this, QStringLiteral("ロゴデータ作成"), headingFont, kDarkGrey,
              TwipsRect(720, 1440, 3855, 495), true);
  PlacedLabel(this, QStringLiteral("ロゴデータ送信"), headingFont, kDarkGrey,
              TwipsRect(720, 3960, 3855, 495), true);
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    QLabel* label = AutoSizeLabel(this, QString::fromUtf8(kChoiceCaptions[choice]), headingFont,
                                  ColourOf(logic_.choiceColour(choice)),
                                  TwipsRect(1200, kChoiceTops[choice], 0, 0).topLeft());
    label->setCursor(Qt::PointingHandCursor);
    label->setMouseTracking(true);
    label->installEventFilter(this);
    comLabel_[choice] = label;
  }
  image3_ = PlacedPicture(this, TwipsRect(10440, 7080, 735, 360), true);
  image3_->setPixmap(tool::HelpPicture(image3_->size()));
  image3_->installEventFilter(this);
  command1_ =
      PlacedButton(this, QStringLiteral("戻る"), DesignFont(DesignFace::kProportionalGothic, 9.75),
                   TwipsRect(9960, 7800, 1335, 615));

  setMouseTracking(true);
  image7_->setMouseTracking(true);
  image7_->installEventFilter(this);
  connect(command1_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

void OpenForm::ShowChoiceColours() {
  for (int choice = 0; choice < kChoiceCount; ++choice)
    SetTextColour(*comLabel_[choice], ColourOf(logic_.choiceColour(choice)));
}

bool OpenForm::eventFilter(QObject* watched, QEvent* event) {
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    if (watched != comLabel_[choice])
      continue;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      logic_.PointerOverChoice(choice);
      ShowChoiceColours();
      return event->type() == QEvent::MouseMove;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          comLabel_[choice]->rect().contains(mouse->position().toPoint()))
        logic_.Choose(choice);
      return true;
    }
    return false;
  }
  if (watched == image3_ && event->type() == QEvent::MouseButtonRelease) {
    logic_.Help();
    return true;
  }
  if (watched == image7_ && event->type() == QEvent::MouseMove) {
    logic_.PointerOverBackground();
    ShowChoiceColours();
  }
  return CrestpadForm::eventFilter(watched, event);
}

}  // namespace crestpad
