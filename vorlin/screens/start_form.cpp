/*
 * Builds the home card window: a title, a rule, a raised panel holding the list of screens, four
 * command buttons, a help picture and the Help menu. Captions come from the text catalogue once
 * the widgets exist, and the list is filled from StartFormLogic's rows. Every widget signal and
 * the list's mouse and key events are passed to the logic, which decides what opens; the window
 * only reports the row the list gives.
 */
#include "vorlin/screens/start_form.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "vorlin/screens/frame_controls.h"

namespace vorlin {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

// Creates a push button on parent at place; the caption is read as UTF-8.
QPushButton* Button(QWidget* parent, const char* caption, const QRect& place) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setGeometry(place);
  return button;
}

}  // namespace

StartForm::StartForm(QtNavigator& navigator) : MainForm(navigator), logic_(navigator) {
  QWidget* area = client();
  setFont(DesignFont(DesignFace::kProportionalGothic, 9));

  const HelpMenu help = AddHelpMenu(true);
  menuHelpItem_ = help.menu;
  menuHelpContents_ = help.contents;
  menuHelpAbout_ = help.about;

  label1_ = new QLabel(QStringLiteral("Home Card"), area);
  label1_->setFont(DesignFont(DesignFace::kProportionalGothic, 18, true));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  line1_ = new QFrame(area);
  // The rule is 5 pixels tall and starts 2 pixels above the point at 1200 twips, so its middle
  // pixel row falls on that point; its width is fixed at 392 pixels rather than taken from the
  // twips width.
  line1_->setGeometry(QRect(TwipsRect(120, 1200, 5880, 0).topLeft() - QPoint(0, 2), QSize(392, 5)));
  FrameControls::StyleTitleRule(*line1_);
  panel3d2_ = new QFrame(area);
  panel3d2_->setGeometry(TwipsRect(120, 1320, 5895, 5415));
  panel3d2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  listItem_ = new QListWidget(area);
  listItem_->setGeometry(TwipsRect(240, 1680, 5655, 4740));
  command4_ = Button(area, ">>", TwipsRect(6360, 840, 1335, 495));
  cmdPc_ = Button(area, "To PC", TwipsRect(6360, 1680, 1335, 495));
  cmdEcr_ = Button(area, "To ECR", TwipsRect(6360, 2520, 1335, 495));
  cmdSdCard_ = Button(area, "To SD Card", TwipsRect(6360, 3360, 1335, 495));
  image1_ =
      tool::HelpPictureLabel(area, TwipsRect(6840, 5520, 705, 330), [this] { logic_.Help(); });
  cmdBack_ = Button(area, "Back", TwipsRect(6360, 6120, 1335, 615));
  FitClient(tool::TwipsSize(7935, 6885));

  // The load.
  const tool::TextCatalogue& catalogue = navigator.catalogue();
  tool::SetWindowTitle(*this, catalogue);
  tool::SetButtonCaption(*cmdBack_, catalogue, "Prev");
  tool::SetButtonCaption(*command4_, catalogue, "Next");
  tool::SetButtonCaption(*cmdPc_, catalogue, "ToPC");
  tool::SetButtonCaption(*cmdEcr_, catalogue, "ToECR");
  tool::SetButtonCaption(*cmdSdCard_, catalogue, "ToSD");
  // Without a catalogue entry the title keeps its literal text.
  if (const auto title = CatalogueCaption(catalogue, "Home Card", "Title"))
    label1_->setText(tool::FromCp932(*title));
  const QRect titlePlace = TwipsRect(120, 120, 6090, 1020);
  // The label keeps at least its design height and grows when the word-wrapped title needs more
  // lines at the design width.
  label1_->setGeometry(titlePlace.x(), titlePlace.y(), titlePlace.width(),
                       std::max(titlePlace.height(), label1_->heightForWidth(titlePlace.width())));
  for (const std::string& row : logic_.rows())
    listItem_->addItem(tool::FromCp932(row));
  // For an empty list initialRow is -1, which leaves no row current.
  listItem_->setCurrentRow(logic_.initialRow());

  // Key presses reach the list itself while mouse presses reach its viewport, so the filter is
  // installed on both.
  listItem_->installEventFilter(this);
  listItem_->viewport()->installEventFilter(this);
  const auto click = [this] { logic_.Click(); };
  // Both signals go to Click: a press on a new row changes the current row, while a click on the
  // row already current only emits clicked.
  connect(listItem_, &QListWidget::currentRowChanged, this, click);
  connect(listItem_, &QListWidget::clicked, this, click);
  // The row is read when the button is pressed, not when the list last changed.
  connect(command4_, &QPushButton::clicked, this, [this] { logic_.Next(listItem_->currentRow()); });
  connect(cmdEcr_, &QPushButton::clicked, this, [this] { logic_.ToRegister(); });
  connect(cmdPc_, &QPushButton::clicked, this, [this] { logic_.ToPc(); });
  connect(cmdSdCard_, &QPushButton::clicked, this, [this] { logic_.ToSdCard(); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { logic_.Back(); });
  connect(menuHelpContents_, &QAction::triggered, this, [this] { logic_.Help(); });
  connect(menuHelpAbout_, &QAction::triggered, this, [this] { logic_.About(); });
}

bool StartForm::CloseRequested() {
  return logic_.CloseRequested();
}

bool StartForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate)
    logic_.Activate();
  return MainForm::event(event);
}

bool StartForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listItem_->viewport() && event->type() == QEvent::MouseButtonPress) {
    // The row under the pointer is the one the press selects.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A press below the last row gives an invalid index, so the current row is reported instead.
    const QModelIndex index = listItem_->indexAt(mouse->position().toPoint());
    logic_.MousePress(index.isValid() ? index.row() : listItem_->currentRow());
  } else if (watched == listItem_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Qt::Key_Space is the key code of Space, 32. Space only chooses the
    // row; the list stays as it is, with the focus.
    if (logic_.KeyDown(key->key(), listItem_->currentRow()))
      return true;
  }
  // Events the logic did not claim go on to the base filter, so the list still handles arrow keys
  // and presses itself.
  return MainForm::eventFilter(watched, event);
}

}  // namespace vorlin
