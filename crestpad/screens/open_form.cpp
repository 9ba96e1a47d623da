/*
 * Builds the start screen's widgets and wires them to OpenFormLogic, which holds the choice
 * colours and performs every action. Pictures, titles and headings are placed by twips rectangles,
 * and the four choice captions are labels sized to their text. A SourceLabels object forwards
 * pointer moves over the choices or the background, and clicks, to the logic, and reads each
 * choice's colour back from it. The help picture and the back button call the logic directly.
 */
#include "crestpad/screens/open_form.h"

#include <QLabel>
#include <QPushButton>

#include "crestpad/screens/crestpad_artwork.h"
#include "crestpad/screens/form_controls.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"

namespace crestpad {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

// The same grey as kChoiceColour in the logic, used here for the two section headings.
const QColor kDarkGrey(0x40, 0x40, 0x40);

// Indexed by choice. Entries 0 and 1 sit under the create heading and 2 and 3 under the send
// heading, so the captions repeat in the same store-name, receipt order that the logic maps by
// parity.
const char* const kChoiceCaptions[kChoiceCount] = {"◆店名ロゴ", "◆領収証ロゴ", "◆店名ロゴ",
                                                   "◆領収証ロゴ"};
// These are twips from the top of the client area, and within each group a choice sits 720 twips
// below the one before it.
constexpr int kChoiceTops[kChoiceCount] = {2160, 2880, 4680, 5400};

}  // namespace

OpenForm::OpenForm(QtNavigator& navigator) : CrestpadForm(navigator), logic_(navigator) {
  QWidget* area = client();
  setWindowTitle(QStringLiteral("クレストパッド"));
  setFont(DesignFont(DesignFace::kProportionalGothic, 18));

  image7_ = tool::BackgroundLabel(area);
  // The decorations of the right half.
  QLabel* image1 = PlacedPicture(area, TwipsRect(6720, 1560, 2400, 4200));
  image1->setPixmap(ReceiptPicture(image1->size()));
  QLabel* image2 = PlacedPicture(area, TwipsRect(8640, 3360, 2595, 2310));
  image2->setPixmap(tool::RegisterPicture(image2->size()));
  QLabel* image4 = PlacedPicture(area, TwipsRect(9480, 1680, 960, 1200));
  image4->setPixmap(SdCardPicture(image4->size()));
  // A move over a decoration is a move over the background.
  for (QLabel* decoration : {image1, image2, image4})
    decoration->setAttribute(Qt::WA_TransparentForMouseEvents);

  tool::TransparentLabel(area, QStringLiteral("クレストパッド"),
                         DesignFont(DesignFace::kProportionalGothic, 21.75), Qt::white,
                         TwipsRect(240, 240, 4215, 495));
  tool::TransparentLabel(area, QStringLiteral("QR-M910"),
                         DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
                         TwipsRect(10680, 120, 1095, 255));
  const QFont headingFont = DesignFont(DesignFace::kProportionalGothic, 24);
  PlacedLabel(area, QStringLiteral("ロゴデータ作成"), headingFont, kDarkGrey,
              TwipsRect(720, 1440, 3855, 495), true);
  PlacedLabel(area, QStringLiteral("ロゴデータ送信"), headingFont, kDarkGrey,
              TwipsRect(720, 3960, 3855, 495), true);
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    // The first colour read from the logic is kChoiceColour. The rectangle's width and height are
    // 0 because only its top-left point is used.
    comLabel_[choice] = AutoSizeLabel(area, QString::fromUtf8(kChoiceCaptions[choice]), headingFont,
                                      *ColourOf(logic_.choiceColour(choice)),
                                      TwipsRect(1200, kChoiceTops[choice], 0, 0).topLeft());
  }
  new tool::SourceLabels(
      {comLabel_.begin(), comLabel_.end()}, {area, image7_},
      {.pointerOver = [this](int choice) { logic_.PointerOverChoice(choice); },
       .pointerOverBackground = [this] { logic_.PointerOverBackground(); },
       .colour = [this](int choice) { return *ColourOf(logic_.choiceColour(choice)); },
       .click = [this](int choice) { logic_.Choose(choice); }},
      this);
  image3_ =
      tool::HelpPictureLabel(area, TwipsRect(10440, 7080, 735, 360), [this] { logic_.Help(); });
  command1_ =
      PlacedButton(area, QStringLiteral("戻る"), DesignFont(DesignFace::kProportionalGothic, 9.75),
                   TwipsRect(9960, 7800, 1335, 615));

  connect(command1_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

}  // namespace crestpad
