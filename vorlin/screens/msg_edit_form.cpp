#include "vorlin/screens/msg_edit_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFrame>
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

const QColor kInactiveTitleBar(0x80, 0x80, 0x80);

void ApplyCaption(QAction& action, const tool::TextCatalogue& catalogue, const char* key) {
  if (const auto text = CatalogueCaption(catalogue, "MENU", key))
    action.setText(tool::FromCp932(*text));
}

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
      labelTitle_(new QLabel(QStringLiteral("Title"), client())),
      line1_(new QFrame(client())),
      cmdTxtLeft_(new QPushButton(QStringLiteral("左揃え"), client())),
      cmdTxtCenter_(new QPushButton(QStringLiteral("中央揃え"), client())),
      cmdTxtRight_(new QPushButton(QStringLiteral("右揃え"), client())),
      command1_(new QPushButton(QStringLiteral("Apply"), client())),
      command4_(new QPushButton(QStringLiteral(">>"), client())),
      command3_(new QPushButton(QStringLiteral("<<"), client())) {
  setFont(DesignFont(DesignFace::kProportionalGothic, 9.75, true));
  labelTitle_->setFont(DesignFont(DesignFace::kProportionalGothic, 14.25, true));
  labelTitle_->setTextFormat(Qt::PlainText);
  line1_->setAutoFillBackground(true);
  QPalette rule = line1_->palette();
  rule.setColor(QPalette::Window, kInactiveTitleBar);
  line1_->setPalette(rule);
  const QFont buttonFont = DesignFont(DesignFace::kProportionalGothic, 9);
  cmdTxtLeft_->resize(tool::TwipsSize(kAlignLeftWidth, kAlignHeight));
  cmdTxtCenter_->resize(tool::TwipsSize(kAlignCenterWidth, kAlignHeight));
  cmdTxtRight_->resize(tool::TwipsSize(kAlignRightWidth, kAlignHeight));
  for (QPushButton* button : {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_})
    button->setFont(buttonFont);
  for (QPushButton* button : {command1_, command4_, command3_}) {
    button->setFont(buttonFont);
    button->resize(tool::TwipsSize(kButtonWidth, kButtonHeight));
  }
  for (QPushButton* button :
       {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_, command1_, command4_, command3_})
    button->setAutoDefault(false);
  command4_->setEnabled(false);
  BuildMenus();

  // The load.
  const tool::TextCatalogue& catalogue = navigator.catalogue();
  tool::SetWindowTitle(*this, catalogue);
  tool::SetButtonCaption(*command1_, catalogue, "Apply");
  tool::SetButtonCaption(*command4_, catalogue, "Next");
  tool::SetButtonCaption(*command3_, catalogue, "Prev");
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
  connect(command1_, &QPushButton::clicked, this, [this] { logic_.Apply(); });
  connect(command3_, &QPushButton::clicked, this, [this] { logic_.Back(); });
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
  menuHelpItem_ = menuBar()->addMenu(QStringLiteral("&Help"));
  menuHelpContents_ = menuHelpItem_->addAction(QStringLiteral("&Contents"));
  menuHelpItem_->addSeparator();
  menuHelpAbout_ = menuHelpItem_->addAction(QStringLiteral("&About ECR/Vorlin"));
  menuEditCreate_->setEnabled(false);  // no record is created here

  ApplyCaption(*menuEditItem_->menuAction(), catalogue, "EditItem");
  ApplyCaption(*menuEditCut_, catalogue, "EditCut");
  ApplyCaption(*menuEditCopy_, catalogue, "EditCopy");
  ApplyCaption(*menuEditPast_, catalogue, "EditPast");
  ApplyCaption(*menuEditCreate_, catalogue, "EditCreate");
  ApplyCaption(*menuEditCharacter_, catalogue, "EditCharacter");
  ApplyCaption(*menuHelpItem_->menuAction(), catalogue, "HelpItem");
  ApplyCaption(*menuHelpContents_, catalogue, "HelpContents");
  ApplyCaption(*menuHelpAbout_, catalogue, "HelpAbout");

  connect(menuEditItem_, &QMenu::aboutToShow, this, [this] {
    logic_.EditMenuOpening(ActiveControl(), ClipboardHasText());
    ShowMenuStates();
  });
  connect(menuHelpItem_, &QMenu::aboutToShow, this,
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
  connect(menuHelpContents_, &QAction::triggered, this, [this] { logic_.Help(); });
  connect(menuHelpAbout_, &QAction::triggered, this, [this] { logic_.About(); });
}

void MsgEditForm::BuildControls(const MessageLayout& layout) {
  QWidget* area = client();
  labelTitle_->setText(tool::FromCp932(layout.title));
  const QRect title = TwipsRect(kLabelLeft, kTitleTop, layout.titleWidth, 0);
  labelTitle_->setGeometry(title.x(), title.y(), std::max(title.width(), 0),
                           labelTitle_->sizeHint().height());
  const QRect rule = TwipsRect(kLabelLeft, kLineTop, layout.lineRight - kLabelLeft, 0);
  line1_->setGeometry(rule.x(), rule.y() - 2, std::max(rule.width(), 0), 5);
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
  command1_->move(TwipsRect(layout.buttonLeft, layout.applyTop, 0, 0).topLeft());
  command4_->move(TwipsRect(layout.buttonLeft, layout.nextTop, 0, 0).topLeft());
  command3_->move(TwipsRect(layout.buttonLeft, layout.backTop, 0, 0).topLeft());
  for (QPushButton* button : {command1_, command4_, command3_}) {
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
