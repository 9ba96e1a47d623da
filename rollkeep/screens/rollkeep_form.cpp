#include "rollkeep/screens/rollkeep_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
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

const QColor kGrey(64, 64, 64);
const QColor kLightGrey(224, 224, 224);

QFont Font(double points) {
  return DesignFont(DesignFace::kProportionalGothic, points);
}

QPushButton* Button(QWidget* parent, const char* caption, double points, const QRect& place,
                    const QColor& face = QColor()) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setFont(Font(points));
  button->setGeometry(place);
  if (face.isValid()) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
  }
  return button;
}

// A label on a light grey ground with its text centred.
QLabel* GroundLabel(QWidget* parent, double points, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setFont(Font(points));
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, kLightGrey);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setGeometry(place);
  return label;
}

QLineEdit* DateBox(QWidget* parent, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setFont(Font(18));
  box->setGeometry(place);
  return box;
}

// Display text of code page 932 with CR LF line ends.
QString DisplayText(const std::string& cp932) {
  QString text = tool::FromCp932(cp932);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The last line's end starts no further line.
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  return text;
}

}  // namespace

RollkeepForm::RollkeepForm(QtNavigator& navigator) : MainForm(navigator), logic_(navigator) {
  tool::FitClientArea(*this, tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips));
  setFont(Font(9));
  setWindowTitle(QStringLiteral("Rollkeep"));

  image2_ = new QLabel(this);
  image2_->setGeometry(rect());
  // The row and page controls sit on the light ground, below the model name.
  image2_->setPixmap(tool::BackgroundPicture(size(), QRegion(TwipsRect(6960, 480, 5040, 720))));
  image2_->setScaledContents(true);
  label4_ = TransparentLabel(this, QStringLiteral("ロールキープ"), Font(20.25), Qt::white,
                             TwipsRect(240, 240, 5055, 495));
  label6_ = TransparentLabel(this, QStringLiteral("QR-M910"),
                             DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
                             TwipsRect(10680, 120, 1095, 255));
  label1_ = TransparentLabel(this, QStringLiteral("Please set show date"), Font(24), kGrey,
                             TwipsRect(480, 1200, 4575, 495));
  label2_ = TransparentLabel(this, QStringLiteral("Start Date"), Font(18), kGrey,
                             TwipsRect(600, 2760, 1815, 495));
  label3_ = TransparentLabel(this, QStringLiteral("End Date"), Font(18), kGrey,
                             TwipsRect(600, 3720, 1815, 495));
  dateText_[0] = DateBox(this, TwipsRect(2520, 2760, 2535, 465));
  dateText_[1] = DateBox(this, TwipsRect(2520, 3720, 2535, 480));
  calendarBtn_[0] =
      Button(this, "Calendar", 8.25, TwipsRect(5280, 2760, 1095, 495), QColor(128, 255, 128));
  calendarBtn_[1] =
      Button(this, "Calendar", 8.25, TwipsRect(5280, 3720, 1095, 495), QColor(128, 255, 255));
  okBtn_ = Button(this, "View", 12, TwipsRect(4440, 4560, 2055, 855), QColor(255, 192, 128));
  printBtn_ = Button(this, "Print", 12, TwipsRect(1080, 5880, 2535, 615), QColor(192, 192, 255));
  sdCardBtn_ = Button(this, "SD card", 12, TwipsRect(1080, 6720, 2535, 615), QColor(255, 255, 128));
  clearBtn_ = Button(this, "Clear", 9.75, TwipsRect(1080, 7800, 2535, 615), QColor(255, 192, 255));
  backBtn_ = Button(this, "Back", 8.25, TwipsRect(5520, 7920, 1215, 615));
  image1_ = new QLabel(this);
  image1_->setGeometry(TwipsRect(5880, 7320, 705, 330));
  image1_->setPixmap(tool::HelpPicture(image1_->size()));
  image1_->setCursor(Qt::PointingHandCursor);
  image1_->installEventFilter(this);
  label5_ = TransparentLabel(this, QStringLiteral("Row"), Font(9.75), kGrey,
                             TwipsRect(7080, 600, 855, 255));
  labelRow_ = GroundLabel(this, 9.75, TwipsRect(8520, 600, 2775, 255));
  prevBtn_ = Button(this, "<<", 11.25, TwipsRect(7080, 960, 975, 375));
  labelPage_ = GroundLabel(this, 12, TwipsRect(8160, 960, 2055, 375));
  nextBtn_ = Button(this, ">>", 11.25, TwipsRect(10320, 960, 975, 375));
  text1_ = new QPlainTextEdit(this);
  text1_->setFont(DesignFont(DesignFace::kGothic, 14.25));
  text1_->setReadOnly(true);
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setGeometry(TwipsRect(7080, 1440, 4215, 7095));

  // The load.
  const tool::TextCatalogue& catalogue = navigator.catalogue();
  tool::SetWindowTitle(*this, catalogue);
  const RollkeepFormTexts texts = logic_.Texts();
  tool::ApplyCaption(*label1_, texts.heading);
  tool::ApplyCaption(*label2_, texts.startDate);
  tool::ApplyCaption(*label3_, texts.endDate);
  tool::ApplyCaption(*label5_, texts.rows);
  tool::SetButtonCaption(*calendarBtn_[0], catalogue, "StartCalendarButton");
  tool::SetButtonCaption(*calendarBtn_[1], catalogue, "EndCalendarButton");
  tool::SetButtonCaption(*okBtn_, catalogue, "OKButton");
  tool::SetButtonCaption(*printBtn_, catalogue, "PrintButton");
  tool::SetButtonCaption(*sdCardBtn_, catalogue, "SDCardButton");
  tool::SetButtonCaption(*clearBtn_, catalogue, "ClearButton");
  tool::SetButtonCaption(*backBtn_, catalogue, "BackButton");
  tool::SetButtonCaption(*prevBtn_, catalogue, "PrevPageButton");
  tool::SetButtonCaption(*nextBtn_, catalogue, "NextPageButton");
  hook_.Hook(*text1_);
  Show();

  for (int i = 0; i < 2; ++i) {
    connect(dateText_[i], &QLineEdit::editingFinished, this, [this, i] {
      logic_.DateBoxLeft(i, tool::ToCp932(dateText_[i]->text()).value_or(std::string()));
      Show();
    });
    connect(calendarBtn_[i], &QPushButton::clicked, this, [this, i] {
      TakeTypedDates();
      logic_.PickDate(i);
      Show();
    });
  }
  connect(okBtn_, &QPushButton::clicked, this, [this] {
    TakeTypedDates();
    logic_.View();
    Show();
  });
  connect(nextBtn_, &QPushButton::clicked, this, [this] {
    logic_.NextPage();
    Show();
  });
  connect(prevBtn_, &QPushButton::clicked, this, [this] {
    logic_.PrevPage();
    Show();
  });
  connect(printBtn_, &QPushButton::clicked, this, [this] { logic_.Print(); });
  connect(sdCardBtn_, &QPushButton::clicked, this, [this] { logic_.WriteToCard(); });
  connect(clearBtn_, &QPushButton::clicked, this, [this] { logic_.Clear(); });
  connect(backBtn_, &QPushButton::clicked, this, [this] { logic_.Unload(); });
}

void RollkeepForm::TakeTypedDates() {
  for (int i = 0; i < 2; ++i) {
    const auto typed = tool::ToCp932(dateText_[i]->text()).value_or(std::string());
    if (typed != logic_.dateText(i))
      logic_.DateBoxLeft(i, typed);
  }
}

void RollkeepForm::Show() {
  for (int i = 0; i < 2; ++i) {
    const QString text = tool::FromCp932(logic_.dateText(i));
    if (dateText_[i]->text() != text)
      dateText_[i]->setText(text);
  }
  prevBtn_->setEnabled(logic_.prevEnabled());
  nextBtn_->setEnabled(logic_.nextEnabled());
  labelPage_->setText(QString::fromStdString(logic_.PageLabel()));
  labelRow_->setText(QString::fromStdString(logic_.rowLabel()));
  const QString page = DisplayText(logic_.pageText());
  if (text1_->toPlainText() != page)
    text1_->setPlainText(page);
  printBtn_->setEnabled(logic_.transfersEnabled());
  sdCardBtn_->setEnabled(logic_.transfersEnabled());
}

bool RollkeepForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image1_ && event->type() == QEvent::MouseButtonRelease) {
    logic_.Help();
    return true;
  }
  return MainForm::eventFilter(watched, event);
}

}  // namespace rollkeep
