#include "vorlin/screens/template_form.h"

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

// Drops every mouse button event of the application while it is installed.
class MousePressSwallower : public QObject {
 public:
  explicit MousePressSwallower(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseButtonDblClick;
  }
};

// Focus moves that Qt makes when a menu, a message box or another window
// opens are no moves of the user's from one control to another.
bool IsUserFocusMove(Qt::FocusReason reason) {
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

}  // namespace

Template::Template(QtNavigator& navigator)
    : MainForm(navigator), logic_(navigator), frame_(*client(), navigator.catalogue()) {
  setFont(DesignFont(DesignFace::kProportionalGothic, 9.75, true));
  frame_.next()->setEnabled(false);
  BuildMenus();

  // The load.
  tool::SetWindowTitle(*this, navigator.catalogue());
  const QFontMetrics labelMetrics(DesignFont(DesignFace::kProportionalGothic, 9.75));
  const EditorLayout& layout = logic_.Load([&](const std::string& caption) {
    return labelMetrics.horizontalAdvance(tool::FromCp932(caption)) * tool::kTwipsPerPixel;
  });
  BuildControls(layout);
  menuEditCreate_->setEnabled(logic_.menu().create);
  FitClient(tool::TwipsSize(layout.clientWidth, layout.clientHeight));
  logic_.ShowFirstRecord();
  ShowMenuStates();

  connect(frame_.apply(), &QPushButton::clicked, this, [this] { logic_.Apply(); });
  connect(frame_.back(), &QPushButton::clicked, this, [this] { logic_.Back(); });
}

Template::~Template() = default;

void Template::BuildMenus() {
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
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
      box->insert(WithoutUntypable(QGuiApplication::clipboard()->text()));
  });
  connect(menuEditCreate_, &QAction::triggered, this, [this] { logic_.Create(); });
  connect(menuEditCharacter_, &QAction::triggered, this,
          [this] { logic_.CharacterPad(ActiveControl()); });
  connect(help_.contents, &QAction::triggered, this, [this] { logic_.Help(); });
  connect(help_.about, &QAction::triggered, this, [this] { logic_.About(); });
}

void Template::BuildControls(const EditorLayout& layout) {
  QWidget* area = client();
  frame_.Place(layout);

  controls_.assign(layout.controlCount, nullptr);
  const QFont labelFont = DesignFont(DesignFace::kProportionalGothic, 9.75);
  const QFont fixedFont = DesignFont(DesignFace::kGothic, 9);
  QWidget* previous = nullptr;
  for (const EditorRow& row : layout.rows) {
    auto* label = new QLabel(tool::FromCp932(row.caption), area);
    label->setFont(labelFont);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("Tag", QString::fromLatin1(row.labelTag.c_str()));
    label->adjustSize();
    label->move(TwipsRect(kLabelLeft, row.labelTop, 0, 0).topLeft());
    label->show();
    controls_[row.labelIndex] = label;

    QWidget* input = nullptr;
    const QRect place = TwipsRect(row.left, row.top, row.width, kInputHeight);
    switch (row.kind) {
      case InputKind::kList: {
        auto* list = new EditorListBox(area);
        list->SetFocusColour(false);
        for (const std::string& entry : row.entries)
          list->addItem(tool::FromCp932(entry));
        list->setCurrentIndex(-1);
        logic_.Attach(row.inputIndex, *list);
        const int control = row.inputIndex;
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, control] { logic_.ListChosen(control); });
        input = list;
        break;
      }
      case InputKind::kTextBox:
      case InputKind::kNumberBox:
      case InputKind::kKeyBox: {
        auto* box = new EditorTextBox(area);
        if (row.kind == InputKind::kTextBox)
          box->setFont(fixedFont);
        if (row.kind == InputKind::kNumberBox)
          box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        logic_.Attach(row.inputIndex, *box);
        connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
          // Characters code page 932 cannot hold are refused, also when pasted.
          const QString kept = WithoutUntypable(text);
          if (kept != text) {
            navigator().ui().Beep();
            box->setText(kept);
          }
        });
        input = box;
        break;
      }
      case InputKind::kNone:
        break;
    }
    if (!input)
      continue;
    input->setGeometry(place);
    input->setProperty("Tag", tool::FromCp932(row.tag));
    input->setFocusPolicy(Qt::StrongFocus);
    input->installEventFilter(this);
    input->show();
    controls_[row.inputIndex] = input;
    indexOf_[input] = row.inputIndex;
    if (previous)
      setTabOrder(previous, input);
    previous = input;
    if (row.kind == InputKind::kKeyBox) {
      auto* arrows = new KeyBoxArrows(area);
      arrows->setGeometry(TwipsRect(row.spinLeft, row.top, kSpinWidth, kInputHeight));
      const int box = row.inputIndex;
      arrows->OnArrow([this, box](int step) { logic_.SpinArrow(box, step, ActiveControl()); });
      arrows->show();
      controls_[row.spinIndex] = arrows;
    }
  }

  for (QPushButton* button : {frame_.apply(), frame_.next(), frame_.back()}) {
    if (previous)
      setTabOrder(previous, button);
    previous = button;
  }
}

QWidget* Template::inputOf(int field) const {
  const auto& defs = navigator().session().tables.fieldDefs;
  if (field < 0 || field >= static_cast<int>(defs.size()))
    return nullptr;
  const int control = defs[field].controlIndex;
  if (control < 0 || control >= static_cast<int>(controls_.size()) ||
      !indexOf_.contains(controls_[control])) {
    return nullptr;
  }
  return controls_[control];
}

KeyBoxArrows* Template::arrowsOf(int field) const {
  for (const EditorRow& row : logic_.layout().rows) {
    if (row.field == field && row.spinIndex >= 0)
      return static_cast<KeyBoxArrows*>(controls_[row.spinIndex]);
  }
  return nullptr;
}

QLabel* Template::labelOf(int field) const {
  for (const EditorRow& row : logic_.layout().rows) {
    if (row.field == field)
      return static_cast<QLabel*>(controls_[row.labelIndex]);
  }
  return nullptr;
}

int Template::ActiveControl() const {
  const auto found = indexOf_.find(focusWidget());
  return found == indexOf_.end() ? -1 : found->second;
}

void Template::ShowMenuStates() {
  const EditMenuState& menu = logic_.menu();
  menuEditCut_->setEnabled(menu.cut);
  menuEditCopy_->setEnabled(menu.copy);
  menuEditPast_->setEnabled(menu.paste);
  menuEditCharacter_->setEnabled(menu.character);
}

bool Template::CloseRequested() {
  return logic_.CloseRequested(ActiveControl());
}

void Template::SwallowMousePress() {
  if (swallower_)
    return;
  swallower_ = new MousePressSwallower(this);
  qApp->installEventFilter(swallower_);
  // Until the press that moved the focus has been delivered.
  QTimer::singleShot(0, swallower_, [this] {
    swallower_->deleteLater();
    swallower_ = nullptr;
  });
}

bool Template::TextBoxEvent(int control, EditorTextBox& box, QEvent* event) {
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
      logic_.FocusIn(control, ClipboardHasText());
      ShowMenuStates();
      if (!IsUserFocusMove(reason))
        return false;
      // After the press of a mouse click has placed the caret.
      QTimer::singleShot(0, &box, [&box] {
        if (box.hasFocus())
          box.selectAll();
      });
      return false;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!IsUserFocusMove(reason))
        return false;
      logic_.FocusOut(control);
      ShowMenuStates();
      if (reason == Qt::MouseFocusReason && QApplication::focusWidget() == &box)
        SwallowMousePress();
      return false;
    }
    case QEvent::MouseButtonDblClick:
      for (const EditorRow& row : logic_.layout().rows) {
        if (row.inputIndex == control && row.kind == InputKind::kNumberBox) {
          box.selectAll();
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

bool Template::ListEvent(int control, EditorListBox& list, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() >= Qt::Key_Left && key->key() <= Qt::Key_Down) {
        logic_.ListArrowKey(control);
        return false;
      }
      const auto typed = TypedText(*key);
      if (!typed)
        return false;
      const int code =
          *typed && typed->value().size() == 1 ? static_cast<unsigned char>(typed->value()[0]) : 0;
      return !logic_.ListKeyPress(control, code);
    }
    case QEvent::FocusIn:
      if (!IsUserFocusMove(static_cast<QFocusEvent*>(event)->reason()))
        return false;
      list.SetFocusColour(true);
      logic_.FocusIn(control, ClipboardHasText());
      ShowMenuStates();
      return false;
    case QEvent::FocusOut:
      if (!IsUserFocusMove(static_cast<QFocusEvent*>(event)->reason()))
        return false;
      list.SetFocusColour(false);
      logic_.FocusOut(control);
      ShowMenuStates();
      return false;
    default:
      return false;
  }
}

bool Template::eventFilter(QObject* watched, QEvent* event) {
  const auto found = indexOf_.find(watched);
  if (found == indexOf_.end())
    return MainForm::eventFilter(watched, event);
  if (auto* box = dynamic_cast<EditorTextBox*>(watched))
    return TextBoxEvent(found->second, *box, event);
  if (auto* list = dynamic_cast<EditorListBox*>(watched))
    return ListEvent(found->second, *list, event);
  return false;
}

}  // namespace vorlin
