/*
 * Builds the start window from design places given in twips: a background, title labels, three
 * source labels, the register picture, a help picture and a Back button. The heading and source
 * texts then come from OpenFormLogic and the Back caption from the catalogue. A SourceLabels
 * helper passes pointer moves and clicks on the source labels to the logic, which decides the red
 * label. A click fetches from that source while the window is held disabled.
 */
#include "rollkeep/screens/open_form.h"

#include <QLabel>
#include <QPushButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/disabled_while_running.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"
#include "tool_common/window_geometry.h"

namespace rollkeep {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TransparentLabel;
using tool::TwipsRect;

// The colour of the heading, and of a source label that is not lit red.
const QColor kDarkGrey(64, 64, 64);

// Shown when the catalogue has no text for a source.
const char* const kSourceCaptions[kSourceCount] = {"◆レジスタから", "◆ＳＤカードから",
                                                   "◆パソコンから"};
// Top edges in twips of the three source labels, 960 twips apart (2640, 3600, 4560).
constexpr int kSourceTops[kSourceCount] = {2640, 3600, 4560};

}  // namespace

OpenForm::OpenForm(QtNavigator& navigator) : MainForm(navigator), logic_(navigator) {
  QWidget* area = client();
  // The client area is sized first, so every twips place below falls inside it.
  tool::FitClientArea(*this, tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips));
  setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  setWindowTitle(QStringLiteral("Rollkeep"));

  image3_ = tool::BackgroundLabel(area);
  label2_ = TransparentLabel(area, QStringLiteral("ロールキープ"),
                             DesignFont(DesignFace::kProportionalGothic, 20.25), Qt::white,
                             TwipsRect(240, 240, 4815, 495));
  label3_ = TransparentLabel(area, QStringLiteral("QR-M910"),
                             DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
                             TwipsRect(10680, 120, 1095, 255));
  const QFont large = DesignFont(DesignFace::kProportionalGothic, 24);
  label1_ = TransparentLabel(area, QStringLiteral("電子ジャーナル"), large, kDarkGrey,
                             TwipsRect(600, 1320, 6135, 495));
  // The source labels share a left edge of 840 and a height of 495 twips; only the top changes.
  for (int s = 0; s < kSourceCount; ++s) {
    labelCmd_[s] = TransparentLabel(area, QString::fromUtf8(kSourceCaptions[s]), large, kDarkGrey,
                                    TwipsRect(840, kSourceTops[s], 6855, 495));
  }
  image2_ = new QLabel(area);
  image2_->setGeometry(TwipsRect(8640, 1080, 2595, 2310));
  // The picture is made at the label's size, so the geometry has to be set first.
  image2_->setPixmap(tool::RegisterPicture(image2_->size()));
  image2_->setAttribute(Qt::WA_TranslucentBackground);
  image1_ =
      tool::HelpPictureLabel(area, TwipsRect(10320, 6960, 705, 330), [this] { logic_.Help(); });
  commandBack_ = new QPushButton(QStringLiteral("Back"), area);
  commandBack_->setGeometry(TwipsRect(9840, 7680, 1455, 735));

  // The load.
  const tool::TextCatalogue& catalogue = navigator.catalogue();
  tool::SetWindowTitle(*this, catalogue);
  const OpenFormTexts texts = logic_.Texts();
  tool::ApplyCaption(*label1_, texts.heading);
  for (int s = 0; s < kSourceCount; ++s)
    tool::ApplyCaption(*labelCmd_[s], texts.sources[s]);
  tool::SetButtonCaption(*commandBack_, catalogue, "BackButton");
  // Pointer over a source tells the logic which one; over the area or background clears it. A
  // label shows red when it is the logic's redSource and dark grey otherwise. A click runs Fetch
  // with the label's index.
  new tool::SourceLabels(
      {labelCmd_.begin(), labelCmd_.end()}, {area, image3_},
      {.pointerOver = [this](int s) { logic_.PointerOverSource(s); },
       .pointerOverBackground = [this] { logic_.PointerOverWindow(); },
       .colour = tool::SourceLabels::RedOrOwn([this] { return logic_.redSource(); }, kDarkGrey),
       .click = [this](int s) { Fetch(s); }},
      this);
  connect(commandBack_, &QPushButton::clicked, this, [this] { logic_.Close(); });
}

void OpenForm::Fetch(int source) {
  // The window is held disabled for the whole fetch and let go when this scope ends.
  const tool::DisabledWhileRunning running(*this);
  // The label index 0 to 2 is taken as the JournalSource of the same order.
  logic_.Fetch(static_cast<JournalSource>(source));
}

}  // namespace rollkeep
