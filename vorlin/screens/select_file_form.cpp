/*
 * Builds the data-source window's widgets at fixed twip positions, then fills their captions, list
 * rows and ticks from SelectFileFormLogic and sends every user action back to that logic. The
 * list's check boxes and the logic's tick vector are kept in step both ways: itemChanged pushes
 * each user tick into the logic, and ShowTicks pulls the logic's ticks back after All-item or
 * No-item. The source labels report pointer movement and clicks to the logic, which holds which
 * label is red. A click fetches with the client area disabled until the logic returns.
 */
#include "vorlin/screens/select_file_form.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/disabled_while_running.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"

namespace vorlin {

namespace {

using tool::ApplyCaption;
using tool::DesignFace;
using tool::DesignFont;
using tool::SetTextColour;
using tool::TransparentLabel;
using tool::TwipsRect;

const QColor kDarkGrey(0x40, 0x40, 0x40);

// One caption per source, in source-index order, the same order as kSourceTops and the index
// handed to the logic; each stands only where the catalogue gives no text of its own.
const char* const kSourceCaptions[kSourceCount] = {"◆レジスタから", "◆パソコンから",
                                                   "◆ＳＤカードから", "◆初期値から"};
// Tops in twips, 720 apart, so the four labels stack at even steps down the right side.
constexpr int kSourceTops[kSourceCount] = {3720, 4440, 5160, 5880};

}  // namespace

SelectFileForm::SelectFileForm(QtNavigator& navigator) : MainForm(navigator), logic_(navigator) {
  QWidget* area = client();
  tool::FitFormClientArea(*this);
  // The size is read only after FitFormClientArea has fitted the client area, then frozen so the
  // window cannot be resized.
  setFixedSize(size());

  image3_ = tool::BackgroundLabel(area);

  lblAppName_ = TransparentLabel(area, QStringLiteral("Application Name"),
                                 DesignFont(DesignFace::kProportionalGothic, 21.75), Qt::white,
                                 TwipsRect(240, 240, 4095, 495));
  lblMachineName_ = TransparentLabel(area, QStringLiteral("Machine"),
                                     DesignFont(DesignFace::kProportionalGothic, 12, true),
                                     Qt::white, TwipsRect(10680, 120, 1215, 255));
  label2_ = TransparentLabel(area, QStringLiteral("設定データの取込"),
                             DesignFont(DesignFace::kProportionalGothic, 24, true), kDarkGrey,
                             TwipsRect(840, 1440, 3975, 615));

  frame1_ = new QFrame(area);
  frame1_->setGeometry(TwipsRect(840, 2880, 5055, 5415));
  frame1_->setFrameShape(QFrame::Box);
  frame1_->setAutoFillBackground(true);
  QPalette white = frame1_->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
  frame1_->setPalette(white);
  label1_ = new QLabel(QStringLiteral("Label1"), frame1_);
  label1_->setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  // Plain text, so the catalogue's instruction shows literally and is never read as rich-text
  // markup.
  label1_->setTextFormat(Qt::PlainText);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setGeometry(TwipsRect(360, 360, 4215, 495));
  SetTextColour(*label1_, Qt::black);
  const QFont buttonFont = DesignFont(DesignFace::kProportionalGothic, 9.75);
  comAllItem_ = new QPushButton(QStringLiteral("All-item"), frame1_);
  comAllItem_->setFont(buttonFont);
  comAllItem_->setGeometry(TwipsRect(360, 960, 1215, 375));
  comReset_ = new QPushButton(QStringLiteral("No-item"), frame1_);
  comReset_->setFont(buttonFont);
  comReset_->setGeometry(TwipsRect(1680, 960, 1215, 375));

  fileList_ = new QListWidget(area);
  fileList_->setFont(buttonFont);
  fileList_->setGeometry(TwipsRect(1200, 4320, 4215, 3660));

  for (int s = 0; s < kSourceCount; ++s) {
    labelOk_[s] = TransparentLabel(area, QString::fromUtf8(kSourceCaptions[s]),
                                   DesignFont(DesignFace::kProportionalGothic, 21.75), kDarkGrey,
                                   TwipsRect(6600, kSourceTops[s], 3375, 495));
  }

  image2_ = new QLabel(area);
  image2_->setGeometry(TwipsRect(8640, 960, 2595, 2310));
  // The picture is scaled to the label's size, so the geometry must be set before this line.
  image2_->setPixmap(tool::RegisterPicture(image2_->size()));
  image2_->setAttribute(Qt::WA_TranslucentBackground);
  image1_ =
      tool::HelpPictureLabel(area, TwipsRect(10200, 6840, 705, 330), [this] { logic_.Help(); });
  comCancel_ = new QPushButton(QStringLiteral("..Cancel.."), area);
  comCancel_->setGeometry(TwipsRect(9840, 7680, 1335, 615));

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  tool::SetButtonCaption(*comCancel_, navigator.catalogue(), "Prev");
  const SelectFileTexts texts = logic_.Texts();
  ApplyCaption(*lblAppName_, texts.appName);
  ApplyCaption(*lblMachineName_, texts.machineName);
  for (int s = 0; s < kSourceCount; ++s)
    ApplyCaption(*labelOk_[s], texts.sources[s]);
  // Without a catalogue instruction the design text "Label1" stays.
  if (texts.instruction)
    label1_->setText(tool::FromCp932(*texts.instruction));
  ApplyCaption(*comAllItem_, texts.allItem);
  ApplyCaption(*comReset_, texts.noItem);
  // Rows are appended in item order, so list row i is the logic's tick i; the flags let the user
  // tick each row.
  for (const std::string& row : logic_.Rows()) {
    auto* item = new QListWidgetItem(tool::FromCp932(row), fileList_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  // Gives every row an explicit check state from the logic, before itemChanged is connected.
  ShowTicks();
  // Parented to the form, which owns it. A label's colour follows logic_.redSource(), with the
  // first label's current text colour passed in as the other colour, read once here.
  new tool::SourceLabels(
      {labelOk_.begin(), labelOk_.end()}, {area, image3_},
      {.pointerOver = [this](int s) { logic_.PointerOverSource(s); },
       .pointerOverBackground = [this] { logic_.PointerOverBackground(); },
       .colour = tool::SourceLabels::RedOrOwn([this] { return logic_.redSource(); },
                                              labelOk_[0]->palette().color(QPalette::WindowText)),
       .click = [this](int s) { Fetch(s); }},
      this);

  // Every user tick reaches the logic at once by row index; ShowTicks blocks this signal so that
  // redrawing the ticks does not echo back into SetTick.
  connect(fileList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    logic_.SetTick(fileList_->row(item), item->checkState() == Qt::Checked);
  });
  connect(comAllItem_, &QPushButton::clicked, this, [this] {
    // AllItem only adds ticks, so the list is redrawn from the logic and the current row cleared.
    logic_.AllItem();
    ShowTicks();
    fileList_->setCurrentRow(-1);
  });
  connect(comReset_, &QPushButton::clicked, this, [this] {
    logic_.NoItem();
    ShowTicks();
    fileList_->setCurrentRow(-1);
  });
  // The Cancel button and Escape both go through logic_.Cancel, which unloads the window.
  connect(comCancel_, &QPushButton::clicked, this, [this] { logic_.Cancel(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { logic_.Cancel(); });
}

// Rows past the end of the tick vector show unticked: with three rows and two ticks, row 2 is
// unchecked whatever it held before.
void SelectFileForm::ShowTicks() {
  const QSignalBlocker blocker(fileList_);
  const std::vector<bool>& ticks = logic_.ticks();
  for (int row = 0; row < fileList_->count(); ++row) {
    const bool ticked = row < static_cast<int>(ticks.size()) && ticks[row];
    fileList_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void SelectFileForm::Fetch(int source) {
  // The client area stays disabled until logic_.Fetch returns, so no click or tick lands while a
  // source is being fetched.
  const tool::DisabledWhileRunning running(*client());
  logic_.Fetch(source);
}

}  // namespace vorlin
