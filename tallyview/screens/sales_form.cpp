/*
 * Builds the sales tool's first window: the backdrop, the heading, three source labels, two
 * pictures and two buttons are placed on the client area at twip positions, then the catalogue's
 * captions from SalesFormLogic replace the design ones. Hovering and clicking the source labels,
 * and pressing the buttons, all go to the logic. The labels' colour is read back from the logic's
 * redSource, which the hover callbacks set, so pointer movement and colour stay in step. A source
 * click runs the logic's whole flow with the client area disabled.
 */
#include "tallyview/screens/sales_form.h"

#include <QLabel>
#include <QPushButton>

#include "tallyview/screens/sales_backdrop.h"
#include "tool_common/qt/captions.h"
#include "tool_common/qt/disabled_while_running.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"

namespace tallyview {

namespace {

using tool::ApplyCaption;
using tool::DesignFace;
using tool::DesignFont;
using tool::TransparentLabel;
using tool::TwipsRect;

const char* const kSourceCaptions[kSourceCount] = {"from ECR", "from SD", "from PC"};
// Top edges in twips of the three source labels, in SalesSource order and paired by index with
// kSourceCaptions; both arrays are sized kSourceCount, so a new source needs an entry in each.
constexpr int kSourceTops[kSourceCount] = {2640, 3840, 5160};

}  // namespace

SalesForm::SalesForm(QtNavigator& navigator) : SalesMainForm(navigator), logic_(navigator) {
  QWidget* area = client();
  // The backdrop label is kept because it is passed, with the client area, to SourceLabels below.
  image3_ = LayBackdrop(*this);
  const QFont sourceFont = DesignFont(DesignFace::kProportionalGothic, 24, true);
  // This design caption stays where the catalogue gives no heading, since ApplyCaption is then
  // handed nullopt.
  label1_ = TransparentLabel(area, QStringLiteral("abcdefghijklmn"), sourceFont, kFormTextGrey,
                             TwipsRect(840, 1440, 4575, 495));
  for (int s = 0; s < kSourceCount; ++s) {
    labelUpload_[s] = TransparentLabel(area, QString::fromLatin1(kSourceCaptions[s]), sourceFont,
                                       kFormTextGrey, TwipsRect(1680, kSourceTops[s], 4095, 615));
  }

  image2_ = new QLabel(area);
  image2_->setGeometry(TwipsRect(8640, 1080, 2595, 2310));
  // The picture is made at the label's size, so the geometry must be set on the line before.
  image2_->setPixmap(tool::RegisterPicture(image2_->size()));
  image2_->setAttribute(Qt::WA_TranslucentBackground);
  image1_ =
      tool::HelpPictureLabel(area, TwipsRect(10200, 6840, 705, 330), [this] { logic_.Help(); });
  cmdOption_ = DesignButton(area, QStringLiteral("オプション"), TwipsRect(7800, 7680, 1335, 615));
  cmdBack_ = DesignButton(area, QStringLiteral("Back"), TwipsRect(9840, 7680, 1335, 615));

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  tool::SetButtonCaption(*cmdBack_, navigator.catalogue(), "Prev");
  // The captions are fetched only once every label exists; an entry that is nullopt leaves that
  // label's design caption.
  const SalesFormTexts texts = logic_.Texts();
  for (int s = 0; s < kSourceCount; ++s)
    ApplyCaption(*labelUpload_[s], texts.sources[s]);
  ApplyCaption(*label1_, texts.heading);
  // The callbacks read logic_ each time they run, so the label under the pointer is coloured from
  // redSource as the logic has just set it, and a click goes to ChooseSource below.
  new tool::SourceLabels(
      {labelUpload_.begin(), labelUpload_.end()}, {area, image3_},
      {.pointerOver = [this](int s) { logic_.PointerOverSource(s); },
       .pointerOverBackground = [this] { logic_.PointerOverBackground(); },
       .colour = tool::SourceLabels::RedOrOwn([this] { return logic_.redSource(); }, kFormTextGrey),
       .click = [this](int s) { ChooseSource(s); }},
      this);

  connect(cmdOption_, &QPushButton::clicked, this, [this] { logic_.ShowOptions(); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

void SalesForm::ChooseSource(int source) {
  // The window takes no input while the flow runs.
  const tool::DisabledWhileRunning running(*client());
  // The index from SourceLabels becomes a SalesSource by value: labels 0, 1 and 2 are kRegister,
  // kSdCard and kPc.
  logic_.ChooseSource(static_cast<SalesSource>(source));
}

}  // namespace tallyview
