/*
 * Builds the viewer window's widgets at fixed twip positions, applies the catalogue captions, and
 * wires every control to RollkeepFormLogic. Each handler follows one pattern. If the button acts
 * on dates, the texts still in the date boxes are passed to the logic first. The logic then acts,
 * and Show copies its state back onto the controls. Apart from the controls, the window keeps no
 * state: date texts, page text, labels and enabling all come from the logic.
 */
#include "rollkeep/screens/rollkeep_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <initializer_list>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"
#include "tool_common/qt/window_placement.h"
#include "tool_common/window_geometry.h"

namespace rollkeep {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TransparentLabel;
using tool::TwipsRect;

const QColor kGrey(64, 64, 64);
const QColor kLightGrey(224, 224, 224);
// The heading and the right-hand panel stand below the banner and its rule,
// the panel's controls 840 twips lower than the design has them over it, its
// page text as much shorter.
constexpr int kHeadingTop = 1440;
// For example, the Row label sits at 600 + 840 = 1440 twips, level with kHeadingTop.
constexpr int kPanelDrop = 840;

// Every widget here uses the proportional gothic face, except the bold model label and the page
// text.
QFont Font(double points) {
  return DesignFont(DesignFace::kProportionalGothic, points);
}

// Creates a button on parent. A default QColor is invalid, so a face colour is set only when one
// is given; the Back and paging buttons keep the style's colour.
QPushButton* Button(QWidget* parent, const char* caption, double points, const QRect& place,
                    const QColor& face = QColor()) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setFont(Font(points));
  button->setGeometry(place);
  if (face.isValid())
    tool::SetFaceColour(*button, face);
  return button;
}

// A label on a light grey ground with its text centred.
QLabel* GroundLabel(QWidget* parent, double points, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setFont(Font(points));
  label->setAlignment(Qt::AlignCenter);
  // autoFillBackground is needed for the palette's Window colour to be painted behind the text.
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
  // For example, "a\r\nb\r\n" becomes "a\nb" after the replace and the chop.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The last line's end starts no further line.
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  return text;
}

}  // namespace

RollkeepForm::RollkeepForm(QtNavigator& navigator) : MainForm(navigator), logic_(navigator) {
  QWidget* area = client();
  // The client area is sized to the design before any child is placed by twips.
  tool::FitClientArea(*this, tool::TwipsSize(tool::kClientWidthTwips, tool::kClientHeightTwips));
  setFont(Font(9));
  setWindowTitle(QStringLiteral("Rollkeep"));

  image2_ = tool::BackgroundLabel(area);
  label4_ = TransparentLabel(area, QStringLiteral("ロールキープ"), Font(20.25), Qt::white,
                             TwipsRect(240, 240, 5055, 495));
  label6_ = TransparentLabel(area, QStringLiteral("QR-M910"),
                             DesignFont(DesignFace::kProportionalGothic, 12, true), Qt::white,
                             TwipsRect(10680, 120, 1095, 255));
  label1_ = TransparentLabel(area, QStringLiteral("Please set show date"), Font(24), kGrey,
                             TwipsRect(480, kHeadingTop, 4575, 495));
  label2_ = TransparentLabel(area, QStringLiteral("Start Date"), Font(18), kGrey,
                             TwipsRect(600, 2760, 1815, 495));
  label3_ = TransparentLabel(area, QStringLiteral("End Date"), Font(18), kGrey,
                             TwipsRect(600, 3720, 1815, 495));
  // Index 0 is the start date box and index 1 the end date box; both the logic and the signal loop
  // below use this order.
  dateText_[0] = DateBox(area, TwipsRect(2520, 2760, 2535, 465));
  dateText_[1] = DateBox(area, TwipsRect(2520, 3720, 2535, 480));
  calendarBtn_[0] =
      Button(area, "Calendar", 8.25, TwipsRect(5280, 2760, 1095, 495), QColor(128, 255, 128));
  calendarBtn_[1] =
      Button(area, "Calendar", 8.25, TwipsRect(5280, 3720, 1095, 495), QColor(128, 255, 255));
  okBtn_ = Button(area, "View", 12, TwipsRect(4440, 4560, 2055, 855), QColor(255, 192, 128));
  printBtn_ = Button(area, "Print", 12, TwipsRect(1080, 5880, 2535, 615), QColor(192, 192, 255));
  sdCardBtn_ = Button(area, "SD card", 12, TwipsRect(1080, 6720, 2535, 615), QColor(255, 255, 128));
  clearBtn_ = Button(area, "Clear", 9.75, TwipsRect(1080, 7800, 2535, 615), QColor(255, 192, 255));
  backBtn_ = Button(area, "Back", 8.25, TwipsRect(5520, 7920, 1215, 615));
  // A click on the help picture goes straight to the logic and needs no Show.
  image1_ =
      tool::HelpPictureLabel(area, TwipsRect(5880, 7320, 705, 330), [this] { logic_.Help(); });
  label5_ = TransparentLabel(area, QStringLiteral("Row"), Font(9.75), kGrey,
                             TwipsRect(7080, 600 + kPanelDrop, 855, 255));
  labelRow_ = GroundLabel(area, 9.75, TwipsRect(8520, 600 + kPanelDrop, 2775, 255));
  prevBtn_ = Button(area, "<<", 11.25, TwipsRect(7080, 960 + kPanelDrop, 975, 375));
  labelPage_ = GroundLabel(area, 12, TwipsRect(8160, 960 + kPanelDrop, 2055, 375));
  nextBtn_ = Button(area, ">>", 11.25, TwipsRect(10320, 960 + kPanelDrop, 975, 375));
  text1_ = new QPlainTextEdit(area);
  text1_->setFont(DesignFont(DesignFace::kGothic, 14.25));
  text1_->setReadOnly(true);
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The page text starts 840 lower, at 2280, and is 840 shorter, at 6255 twips. Its bottom
  // therefore stays at 8535, as in the design.
  text1_->setGeometry(TwipsRect(7080, 1440 + kPanelDrop, 4215, 7095 - kPanelDrop));
  // On a small screen 表示 brings what it shows of the page into view: the
  // count of rows and the page number over the page.
  for (QWidget* shown : std::initializer_list<QWidget*>{label5_, labelRow_, labelPage_})
    tool::BringAlongIntoView(*okBtn_, *shown);

  // The load.
  const tool::TextCatalogue& catalogue = navigator.catalogue();
  // Captions are applied after construction. Wherever the catalogue gives nullopt, the built-in
  // caption set above remains.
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
  // Show runs once before any signal is connected, so the boxes fill with the logic's start dates
  // without calling a handler.
  Show();

  for (int i = 0; i < 2; ++i) {
    // Leaving a box, or pressing Return in it, hands its text to the logic, which normalises it;
    // Show writes the result back. A text that cannot be converted to code page 932 is passed as
    // an empty string.
    connect(dateText_[i], &QLineEdit::editingFinished, this, [this, i] {
      logic_.DateBoxLeft(i, tool::ToCp932(dateText_[i]->text()).value_or(std::string()));
      Show();
    });
    // The typed dates are taken first, so the calendar opens on the date the user typed, not on a
    // stale one.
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
  // No Show follows these handlers: Print, WriteToCard, Clear and Unload change none of the state
  // that Show reads.
  connect(printBtn_, &QPushButton::clicked, this, [this] { logic_.Print(); });
  connect(sdCardBtn_, &QPushButton::clicked, this, [this] { logic_.WriteToCard(); });
  connect(clearBtn_, &QPushButton::clicked, this, [this] { logic_.Clear(); });
  connect(backBtn_, &QPushButton::clicked, this, [this] { logic_.Unload(); });
}

RollkeepForm::~RollkeepForm() {
  // Destroying the children takes the focus from a date box, whose end of
  // editing must not reach this window once its own parts are gone.
  for (QLineEdit* box : dateText_)
    box->disconnect(this);
}

// A box whose text already equals the logic's is skipped. Any other box is normalised as if the
// user had left it, so a button never acts on an unchecked text.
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
    // Only a changed text is set, so a box that already shows it is not rewritten under the user.
    if (dateText_[i]->text() != text)
      dateText_[i]->setText(text);
  }
  prevBtn_->setEnabled(logic_.prevEnabled());
  nextBtn_->setEnabled(logic_.nextEnabled());
  labelPage_->setText(QString::fromStdString(logic_.PageLabel()));
  labelRow_->setText(QString::fromStdString(logic_.rowLabel()));
  const QString page = DisplayText(logic_.pageText());
  // The page is replaced only when it changed, so a Show that leaves the page alone does not reset
  // the view's scroll position.
  if (text1_->toPlainText() != page)
    text1_->setPlainText(page);
  // Print and SD card are enabled together, from the same flag.
  printBtn_->setEnabled(logic_.transfersEnabled());
  sdCardBtn_->setEnabled(logic_.transfersEnabled());
}

}  // namespace rollkeep
