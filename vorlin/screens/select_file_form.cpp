#include "vorlin/screens/select_file_form.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/tool_artwork.h"
#include "tool_common/window_geometry.h"

namespace vorlin {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

const QColor kDarkGrey(0x40, 0x40, 0x40);
const QColor kRed(0xFF, 0x00, 0x00);

const char* const kSourceCaptions[kSourceCount] = {"◆レジスタから", "◆パソコンから",
                                                   "◆ＳＤカードから", "◆初期値から"};
constexpr int kSourceTops[kSourceCount] = {3720, 4440, 5160, 5880};

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

// A transparent label at its designed place (its caption then fits it to its
// text, so that nothing is cut off).
QLabel* TransparentLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& colour, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TranslucentBackground);
  SetTextColour(*label, colour);
  label->setGeometry(place);
  return label;
}

// The IPA fonts' lines are taller than the designs' fonts were: a label also
// grows to one line of its font.
void FitLabelSize(QLabel& label) {
  const QSize needed = label.sizeHint();
  label.resize(std::max(label.width(), needed.width()), std::max(label.height(), needed.height()));
}

void ApplyCaption(QLabel& label, const std::optional<std::string>& text) {
  if (text)
    label.setText(tool::FromCp932(*text));
  FitLabelSize(label);
}

void ApplyCaption(QPushButton& button, const std::optional<std::string>& text) {
  if (text)
    button.setText(tool::FromCp932(*text));
}

}  // namespace

SelectFileForm::SelectFileForm(QtNavigator& navigator) : MainForm(navigator), logic_(navigator) {
  QWidget* area = client();
  tool::FitFormClientArea(*this);
  setFixedSize(size());
  const QSize clientSize = tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips);

  image3_ = new QLabel(area);
  image3_->setGeometry(QRect(QPoint(0, 0), clientSize));
  image3_->setPixmap(tool::BackgroundPicture(clientSize));
  image3_->setScaledContents(true);

  lblAppName_ = TransparentLabel(area, QStringLiteral("Application Name"),
                                 DesignFont(DesignFace::kProportionalGothic, 21.75), Qt::white,
                                 TwipsRect(240, 240, 4095, 495));
  lblMachineName_ = TransparentLabel(area, QStringLiteral("Machine"),
                                     DesignFont(DesignFace::kProportionalGothic, 12, true),
                                     Qt::white, TwipsRect(10680, 120, 1215, 255));
  label2_ = TransparentLabel(area, QStringLiteral("設定データの取込"),
                             DesignFont(DesignFace::kProportionalGothic, 24, true), kDarkGrey,
                             TwipsRect(840, 1440, 3975, 615));
  FitLabelSize(*label2_);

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
    labelOk_[s]->setMouseTracking(true);
    labelOk_[s]->setCursor(Qt::PointingHandCursor);
    labelOk_[s]->installEventFilter(this);
  }

  image2_ = new QLabel(area);
  image2_->setGeometry(TwipsRect(8640, 960, 2595, 2310));
  image2_->setPixmap(tool::RegisterPicture(image2_->size()));
  image2_->setAttribute(Qt::WA_TranslucentBackground);
  image1_ = new QLabel(area);
  image1_->setGeometry(TwipsRect(10200, 6840, 705, 330));
  image1_->setPixmap(tool::HelpPicture(image1_->size()));
  image1_->setCursor(Qt::PointingHandCursor);
  image1_->installEventFilter(this);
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
  if (texts.instruction)
    label1_->setText(tool::FromCp932(*texts.instruction));
  ApplyCaption(*comAllItem_, texts.allItem);
  ApplyCaption(*comReset_, texts.noItem);
  for (const std::string& row : logic_.Rows()) {
    auto* item = new QListWidgetItem(tool::FromCp932(row), fileList_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  ShowTicks();
  labelColor_ = labelOk_[0]->palette().color(QPalette::WindowText);

  area->setMouseTracking(true);
  image3_->setMouseTracking(true);
  area->installEventFilter(this);
  image3_->installEventFilter(this);

  connect(fileList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    logic_.SetTick(fileList_->row(item), item->checkState() == Qt::Checked);
  });
  connect(comAllItem_, &QPushButton::clicked, this, [this] {
    logic_.AllItem();
    ShowTicks();
    fileList_->setCurrentRow(-1);
  });
  connect(comReset_, &QPushButton::clicked, this, [this] {
    logic_.NoItem();
    ShowTicks();
    fileList_->setCurrentRow(-1);
  });
  connect(comCancel_, &QPushButton::clicked, this, [this] { logic_.Cancel(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { logic_.Cancel(); });
}

void SelectFileForm::ShowTicks() {
  const QSignalBlocker blocker(fileList_);
  const std::vector<bool>& ticks = logic_.ticks();
  for (int row = 0; row < fileList_->count(); ++row) {
    const bool ticked = row < static_cast<int>(ticks.size()) && ticks[row];
    fileList_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void SelectFileForm::ShowSourceColours() {
  for (int s = 0; s < kSourceCount; ++s)
    SetTextColour(*labelOk_[s], s == logic_.redSource() ? kRed : labelColor_);
}

void SelectFileForm::Fetch(int source) {
  client()->setEnabled(false);
  if (!logic_.Fetch(source))
    client()->setEnabled(true);
}

bool SelectFileForm::eventFilter(QObject* watched, QEvent* event) {
  for (int s = 0; s < kSourceCount; ++s) {
    if (watched != labelOk_[s])
      continue;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      logic_.PointerOverSource(s);
      ShowSourceColours();
      // A move over the label is no move over the window behind it.
      return event->type() == QEvent::MouseMove;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          labelOk_[s]->rect().contains(mouse->position().toPoint()))
        Fetch(s);
      return true;
    }
    return false;
  }
  if (watched == image1_ && event->type() == QEvent::MouseButtonRelease) {
    logic_.Help();
    return true;
  }
  if ((watched == image3_ || watched == client()) && event->type() == QEvent::MouseMove) {
    logic_.PointerOverBackground();
    ShowSourceColours();
  }
  return MainForm::eventFilter(watched, event);
}

}  // namespace vorlin
