#include "vorlin/screens/msg_edit_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "vorlin/records/qt/captions.h"
#include "vorlin/records/qt/cp932_qstring.h"
#include "vorlin/records/qt/form_fonts.h"
#include "vorlin/records/qt/form_geometry.h"
#include "vorlin/records/window_geometry.h"

namespace vorlin {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

bool ClipboardHasText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard && !clipboard->text().isEmpty();
}

// Focus moves that Qt makes when a menu, a message box or another window
// opens are no moves of the user's from one control to another.
bool IsUserFocusMove(Qt::FocusReason reason) {
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

}  // namespace

MsgEditForm::MsgEditForm(QtNavigator& navigator)
    : MainForm(navigator),
      logic_(navigator),
      frame_(*client(), navigator.catalogue()),
      cmdTxtLeft_(new QPushButton(QStringLiteral("左揃え"), client())),
      cmdTxtCenter_(new QPushButton(QStringLiteral("中央揃え"), client())),
      cmdTxtRight_(new QPushButton(QStringLiteral("右揃え"), client())) {
  setFont(DesignFont(DesignFace::kProportionalGothic, 9.75, true));
  for (QPushButton* button : {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_})
    FrameControls::StyleButton(*button);
  cmdTxtLeft_->resize(tool::TwipsSize(kAlignLeftWidth, kAlignHeight));
  cmdTxtCenter_->resize(tool::TwipsSize(kAlignCenterWidth, kAlignHeight));
  cmdTxtRight_->resize(tool::TwipsSize(kAlignRightWidth, kAlignHeight));
  frame_.next()->setEnabled(false);
  BuildMenus();

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  const QFontMetrics labelMetrics(DesignFont(DesignFace::kProportionalGothic, 9.75));
  const MessageLayout& layout = logic_.Load([&](const std::string& caption) {
    return labelMetrics.horizontalAdvance(tool::FromCp932(caption)) * tool::kTwipsPerPixel;
  });
  BuildControls(layout);
  FitClient(tool::TwipsSize(layout.clientWidth, layout.clientHeight));
  logic_.ShowRecord();
  ShowMenuStates();

  connect(cmdTxtLeft_, &QPushButton::clicked, this, [this] { logic_.Align(LineAlignment::kLeft); });
  connect(cmdTxtCenter_, &QPushButton::clicked, this,
          [this] { logic_.Align(LineAlignment::kCenter); });
  connect(cmdTxtRight_, &QPushButton::clicked, this,
          [this] { logic_.Align(LineAlignment::kRight); });
  connect(frame_.apply(), &QPushButton::clicked, this, [this] { logic_.Apply(); });
  connect(frame_.back(), &QPushButton::clicked, this, [this] { logic_.Back(); });
}

MsgEditForm::~MsgEditForm() {
  qApp->removeEventFilter(this);
}

void MsgEditForm::BuildMenus() {
  const tool::TextCatalogue& catalogue = navigator().catalogue();
  menuEditItem_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  menuEditCut_ = menuEditItem_->addAction(QStringLiteral("Cu&t"));
  menuEditCopy_ = menuEditItem_->addAction(QStringLiteral("&Copy"));
  menuEditPast_ = menuEditItem_->addAction(QStringLiteral("&Paste"));
  menuEditItem_->addSeparator();
  menuEditCreate_ = menuEditItem_->addAction(QStringLiteral("C&reate"));
  menuEditItem_->addSeparator();
  menuEditCharacter_ = menuEditItem_->addAction(QStringLiteral("Character Pad..."));
  help_ = AddHelpMenu(true);
  menuEditCreate_->setEnabled(false);  // no record is created here

  SetMenuCaption(*menuEditItem_->menuAction(), catalogue, "EditItem");
  SetMenuCaption(*menuEditCut_, catalogue, "EditCut");
  SetMenuCaption(*menuEditCopy_, catalogue, "EditCopy");
  SetMenuCaption(*menuEditPast_, catalogue, "EditPast");
  SetMenuCaption(*menuEditCreate_, catalogue, "EditCreate");
  SetMenuCaption(*menuEditCharacter_, catalogue, "EditCharacter");

  connect(menuEditItem_, &QMenu::aboutToShow, this, [this] {
    logic_.EditMenuOpening(ActiveControl(), ClipboardHasText());
    ShowMenuStates();
  });
  connect(help_.menu, &QMenu::aboutToShow, this,
          [this] { logic_.HelpMenuOpening(ActiveControl()); });
  connect(menuEditCut_, &QAction::triggered, this, [this] {
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
      box->cut();
  });
  connect(menuEditCopy_, &QAction::triggered, this, [this] {
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
      box->copy();
  });
  connect(menuEditPast_, &QAction::triggered, this, [this] {
    // No length check here: leaving the line cuts it.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
      box->insert(WithoutUntypable(QGuiApplication::clipboard()->text()));
  });
  connect(menuEditCharacter_, &QAction::triggered, this,
          [this] { logic_.CharacterPad(ActiveControl()); });
  connect(help_.contents, &QAction::triggered, this, [this] { logic_.Help(); });
  connect(help_.about, &QAction::triggered, this, [this] { logic_.About(); });
}

void MsgEditForm::BuildControls(const MessageLayout& layout) {
  QWidget* area = client();
  frame_.Place(layout);
  cmdTxtLeft_->move(TwipsRect(layout.alignLeftLeft, layout.alignTop, 0, 0).topLeft());
  cmdTxtCenter_->move(TwipsRect(layout.alignCenterLeft, layout.alignTop, 0, 0).topLeft());
  cmdTxtRight_->move(TwipsRect(layout.alignRightLeft, layout.alignTop, 0, 0).topLeft());

  controls_.assign(layout.controlCount, nullptr);
  const QFont labelFont = DesignFont(DesignFace::kProportionalGothic, 9.75);
  const QFont fixedFont = DesignFont(DesignFace::kGothic, 9);
  QWidget* previous = cmdTxtRight_;
  setTabOrder(cmdTxtLeft_, cmdTxtCenter_);
  setTabOrder(cmdTxtCenter_, cmdTxtRight_);
  for (const MessageRow& row : layout.rows) {
    auto* label = new QLabel(tool::FromCp932(row.caption), area);
    label->setFont(labelFont);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("Tag", QString::fromLatin1(row.labelTag.c_str()));
    label->adjustSize();
    label->move(TwipsRect(kLabelLeft, row.top, 0, 0).topLeft());
    label->show();
    controls_[row.labelIndex] = label;
    if (!row.hasLine)
      continue;
    auto* line = new EditorTextBox(area);
    line->setFont(fixedFont);
    line->setGeometry(TwipsRect(row.left, row.top, row.width, kInputHeight));
    line->setProperty("Tag", tool::FromCp932(row.tag));
    line->setFocusPolicy(Qt::StrongFocus);
    logic_.Attach(row.lineIndex, *line);
    connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
      // Characters code page 932 cannot hold are refused, also when pasted.
      const QString kept = WithoutUntypable(text);
      if (kept != text) {
        navigator().ui().Beep();
        line->setText(kept);
      }
    });
    line->installEventFilter(this);
    line->show();
    controls_[row.lineIndex] = line;
    indexOf_[line] = row.lineIndex;
    setTabOrder(previous, line);
    previous = line;
  }
  for (QPushButton* button : {frame_.apply(), frame_.next(), frame_.back()}) {
    setTabOrder(previous, button);
    previous = button;
  }
}

EditorTextBox* MsgEditForm::lineOf(int field) const {
  for (const MessageRow& row : logic_.layout().rows) {
    if (row.field == field && row.hasLine)
      return static_cast<EditorTextBox*>(controls_[row.lineIndex]);
  }
  return nullptr;
}

QLabel* MsgEditForm::labelOf(int field) const {
  for (const MessageRow& row : logic_.layout().rows) {
    if (row.field == field)
      return static_cast<QLabel*>(controls_[row.labelIndex]);
  }
  return nullptr;
}

int MsgEditForm::ActiveControl() const {
  const auto found = indexOf_.find(focusWidget());
  return found == indexOf_.end() ? -1 : found->second;
}

void MsgEditForm::ShowMenuStates() {
  const EditMenuState& menu = logic_.menu();
  menuEditCut_->setEnabled(menu.cut);
  menuEditCopy_->setEnabled(menu.copy);
  menuEditPast_->setEnabled(menu.paste);
  menuEditCharacter_->setEnabled(menu.character);
}

bool MsgEditForm::CloseRequested() {
  return logic_.CloseRequested(ActiveControl());
}

void MsgEditForm::SwallowMousePress() {
  if (swallowMouse_)
    return;
  swallowMouse_ = true;
  qApp->installEventFilter(this);
  QTimer::singleShot(0, this, [this] {
    swallowMouse_ = false;
    qApp->removeEventFilter(this);
  });
}

bool MsgEditForm::LineEvent(int control, EditorTextBox& line, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto typed = TypedText(*static_cast<QKeyEvent*>(event));
      return typed && !logic_.KeyPress(control, *typed);
    }
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      if (!input->commitString().isEmpty() &&
          !logic_.KeyPress(control, tool::ToCp932(input->commitString()))) {
        input->setCommitString(QString());
      }
      return false;
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason)
        return false;
      logic_.FocusIn(control);
      // The whole text is selected, also after the press of a mouse click
      // has placed the caret.
      line.selectAll();
      QTimer::singleShot(0, &line, [&line] {
        if (line.hasFocus())
          line.selectAll();
      });
      return false;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!IsUserFocusMove(reason))
        return false;
      logic_.FocusOut(control);
      if (reason == Qt::MouseFocusReason && QApplication::focusWidget() == &line)
        SwallowMousePress();
      return false;
    }
    default:
      return false;
  }
}

bool MsgEditForm::eventFilter(QObject* watched, QEvent* event) {
  if (swallowMouse_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
       event->type() == QEvent::MouseButtonDblClick)) {
    return true;
  }
  const auto found = indexOf_.find(watched);
  if (found == indexOf_.end())
    return MainForm::eventFilter(watched, event);
  if (auto* line = dynamic_cast<EditorTextBox*>(watched))
    return LineEvent(found->second, *line, event);
  return false;
}

}  // namespace vorlin
