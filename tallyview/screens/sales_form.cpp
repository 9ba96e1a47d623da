#include "tallyview/screens/sales_form.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/window_geometry.h"

namespace tallyview {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

const QColor kDarkGrey(0x40, 0x40, 0x40);
const QColor kRed(0xFF, 0x00, 0x00);

const char* const kSourceCaptions[kSourceCount] = {"from ECR", "from SD", "from PC"};
constexpr int kSourceTops[kSourceCount] = {2640, 3840, 5160};

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

// A transparent label at its designed place.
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

// A catalogue text replaces the design caption; the label grows when the
// text needs more room than the design gives, so that nothing is cut off.
void ApplyCaption(QLabel& label, const std::optional<std::string>& text) {
  if (text)
    label.setText(tool::FromCp932(*text));
  label.resize(label.size().expandedTo(label.sizeHint()));
}

QPushButton* Button(QWidget* parent, const QString& text, const QRect& place) {
  auto* button = new QPushButton(text, parent);
  button->setFont(DesignFont(DesignFace::kProportionalGothic, 12));
  button->setGeometry(place);
  return button;
}

}  // namespace

SalesForm::SalesForm(QtNavigator& navigator) : SalesMainForm(navigator), logic_(navigator) {
  QWidget* area = client();
  area->setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  tool::FitFormClientArea(*this);
  setFixedSize(size());
  const QSize clientSize = tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips);

  image3_ = new QLabel(area);
  image3_->setGeometry(QRect(QPoint(0, 0), clientSize));
  image3_->setPixmap(tool::BackgroundPicture(clientSize));
  image3_->setScaledContents(true);

  label2_ = TransparentLabel(area, QStringLiteral("タリービュー"),
                             DesignFont(DesignFace::kProportionalGothic, 21.75), Qt::white,
                             TwipsRect(240, 240, 3975, 495));
  label3_ = TransparentLabel(area, QStringLiteral("QR-M910"),
                             DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
                             TwipsRect(10680, 120, 1095, 255));
  const QFont sourceFont = DesignFont(DesignFace::kProportionalGothic, 24, true);
  label1_ = TransparentLabel(area, QStringLiteral("abcdefghijklmn"), sourceFont, kDarkGrey,
                             TwipsRect(840, 1440, 4575, 495));
  for (int s = 0; s < kSourceCount; ++s) {
    labelUpload_[s] = TransparentLabel(area, QString::fromLatin1(kSourceCaptions[s]), sourceFont,
                                       kDarkGrey, TwipsRect(1680, kSourceTops[s], 4095, 615));
    labelUpload_[s]->setMouseTracking(true);
    labelUpload_[s]->setCursor(Qt::PointingHandCursor);
    labelUpload_[s]->installEventFilter(this);
  }

  image2_ = new QLabel(area);
  image2_->setGeometry(TwipsRect(8640, 1080, 2595, 2310));
  image2_->setPixmap(tool::RegisterPicture(image2_->size()));
  image2_->setAttribute(Qt::WA_TranslucentBackground);
  image1_ = new QLabel(area);
  image1_->setGeometry(TwipsRect(10200, 6840, 705, 330));
  image1_->setPixmap(tool::HelpPicture(image1_->size()));
  image1_->setCursor(Qt::PointingHandCursor);
  image1_->installEventFilter(this);
  cmdOption_ = Button(area, QStringLiteral("オプション"), TwipsRect(7800, 7680, 1335, 615));
  cmdBack_ = Button(area, QStringLiteral("Back"), TwipsRect(9840, 7680, 1335, 615));

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  tool::SetButtonCaption(*cmdBack_, navigator.catalogue(), "Prev");
  const SalesFormTexts texts = logic_.Texts();
  for (int s = 0; s < kSourceCount; ++s)
    ApplyCaption(*labelUpload_[s], texts.sources[s]);
  ApplyCaption(*label1_, texts.heading);
  ApplyCaption(*label2_, std::nullopt);
  ApplyCaption(*label3_, std::nullopt);
  savedColour_ = labelUpload_[0]->palette().color(QPalette::WindowText);

  area->setMouseTracking(true);
  image3_->setMouseTracking(true);
  area->installEventFilter(this);
  image3_->installEventFilter(this);

  connect(cmdOption_, &QPushButton::clicked, this, [this] { logic_.ShowOptions(); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

void SalesForm::ShowSourceColours() {
  for (int s = 0; s < kSourceCount; ++s)
    SetTextColour(*labelUpload_[s], s == logic_.redSource() ? kRed : savedColour_);
}

void SalesForm::ChooseSource(int source) {
  // The window takes no input while the flow runs.
  client()->setEnabled(false);
  if (!logic_.ChooseSource(static_cast<SalesSource>(source)))
    client()->setEnabled(true);
}

bool SalesForm::eventFilter(QObject* watched, QEvent* event) {
  for (int s = 0; s < kSourceCount; ++s) {
    if (watched != labelUpload_[s])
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
          labelUpload_[s]->rect().contains(mouse->position().toPoint()))
        ChooseSource(s);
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
  return SalesMainForm::eventFilter(watched, event);
}

}  // namespace tallyview
