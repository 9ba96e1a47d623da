/*
 * The Qt side shared by the editor windows. The constructor builds the frame and the Edit and Help
 * menus. ConnectCommands then routes menu entries and frame buttons to an EditorCommands logic.
 * BeginControls, AddRowLabel, AddInput and EndControls register the layout's widgets by control
 * index; inputs also go into indexOf_ and the tab order. Each input has this form as its event
 * filter, so eventFilter maps the input to its index and passes key, input-method and focus events
 * to TextBoxEvent, which consults the logic. ConnectCommands has to run before inputs receive
 * typing or user focus-out events, since those paths call logic_ directly.
 */
#include "vorlin/screens/editor_form.h"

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
#include <algorithm>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/focus_reason.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/window_geometry.h"

namespace vorlin {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

// Drops every mouse button event of the application while it is installed.
class MousePressSwallower : public QObject {
 public:
  explicit MousePressSwallower(QObject* parent) : QObject(parent) {}

 protected:
  // Returning true consumes every press, release and double click application-wide, whatever
  // object it was aimed at; all other events pass.
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseButtonDblClick;
  }
};

QFont LabelFont() {
  return DesignFont(DesignFace::kProportionalGothic, 9.75);
}

// The width of a row's label in pixels: the width the label sizes itself to
// (which can exceed the text's advance by a rounded pixel), or more where
// the caption's ink reaches past it, so that the input that begins at the
// widest label's right edge covers none of a caption.
int RowLabelWidth(const QString& caption) {
  // A throwaway label styled exactly as AddRowLabel styles its real one, so the measured width and
  // the shown width agree.
  QLabel label(caption);
  label.setFont(LabelFont());
  label.setTextFormat(Qt::PlainText);
  // QRect::right is inclusive (left + width - 1), so adding 1 gives the pixel count up to the
  // ink's last column.
  const int ink = QFontMetrics(label.font()).boundingRect(caption).right() + 1;
  return std::max(label.sizeHint().width(), ink);
}

}  // namespace

EditorForm::EditorForm(QtNavigator& navigator)
    : MainForm(navigator), frame_(*client(), navigator.catalogue()) {
  setFont(DesignFont(DesignFace::kProportionalGothic, 9.75, true));
  // The ">>" button stays disabled on every editor window; no code here enables it.
  frame_.next()->setEnabled(false);
  BuildMenus();
  tool::SetWindowTitle(*this, navigator.catalogue());
}

void EditorForm::BuildMenus() {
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
  // "Create" is never enabled or connected here; ShowMenuStates leaves it alone too.
  menuEditCreate_->setEnabled(false);

  SetMenuCaption(*menuEditItem_->menuAction(), catalogue, "EditItem");
  SetMenuCaption(*menuEditCut_, catalogue, "EditCut");
  SetMenuCaption(*menuEditCopy_, catalogue, "EditCopy");
  SetMenuCaption(*menuEditPast_, catalogue, "EditPast");
  SetMenuCaption(*menuEditCreate_, catalogue, "EditCreate");
  SetMenuCaption(*menuEditCharacter_, catalogue, "EditCharacter");

  // Cut, Copy and Paste act only when the focused widget is a QLineEdit; for any other focus they
  // do nothing.
  connect(menuEditCut_, &QAction::triggered, this, [this] {
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
      box->cut();
  });
  connect(menuEditCopy_, &QAction::triggered, this, [this] {
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
      box->copy();
  });
  connect(menuEditPast_, &QAction::triggered, this, [this] {
    // No length check here: leaving the box cuts it.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
      box->insert(tool::WithoutUntypable(QGuiApplication::clipboard()->text()));
  });
}

void EditorForm::ConnectCommands(EditorCommands& logic) {
  // Only a pointer is kept, so the logic has to outlive the connections made below.
  logic_ = &logic;
  // Opening Edit first lets the logic check the focused input and compute the entries;
  // ShowMenuStates then copies them onto the actions, so the states are refreshed each time the
  // menu shows.
  connect(menuEditItem_, &QMenu::aboutToShow, this, [this] {
    logic_->EditMenuOpening(ActiveControl(), ClipboardHasText());
    ShowMenuStates();
  });
  connect(help_.menu, &QMenu::aboutToShow, this,
          [this] { logic_->HelpMenuOpening(ActiveControl()); });
  connect(menuEditCharacter_, &QAction::triggered, this,
          [this] { logic_->CharacterPad(ActiveControl()); });
  connect(help_.contents, &QAction::triggered, this, [this] { logic_->Help(); });
  connect(help_.about, &QAction::triggered, this, [this] { logic_->About(); });
  connect(frame_.apply(), &QPushButton::clicked, this, [this] { logic_->Apply(); });
  connect(frame_.back(), &QPushButton::clicked, this, [this] { logic_->Back(); });
}

LabelMeasure EditorForm::LabelWidths() {
  return [](const std::string& caption) {
    // Pixels times kTwipsPerPixel gives twips; with 15 twips per pixel, for instance, a 60-pixel
    // caption measures 900 twips.
    return RowLabelWidth(tool::FromCp932(caption)) * tool::kTwipsPerPixel;
  };
}

void EditorForm::BeginControls(const ScreenFrame& frame, int controlCount) {
  frame_.Place(frame);
  // A negative count gives an empty table. Every slot starts null until AddControl fills it.
  controls_.assign(std::max(controlCount, 0), nullptr);
}

QLabel* EditorForm::AddRowLabel(int field, int control, const std::string& caption,
                                const std::string& tag, int top) {
  auto* label = new QLabel(tool::FromCp932(caption), client());
  label->setFont(LabelFont());
  label->setTextFormat(Qt::PlainText);
  label->setProperty("Tag", QString::fromLatin1(tag.c_str()));
  label->adjustSize();
  // adjustSize settles the height. The width is then raised to RowLabelWidth, so an input starting
  // at the widest label's right edge covers no ink.
  label->resize(RowLabelWidth(label->text()), label->height());
  label->move(TwipsRect(kLabelLeft, top, 0, 0).topLeft());
  label->show();
  AddControl(control, *label);
  // A second label for the same field replaces the first in labels_, while both stay on the client
  // area.
  labels_[field] = label;
  return label;
}

QLabel* EditorForm::labelOf(int field) const {
  const auto found = labels_.find(field);
  return found == labels_.end() ? nullptr : found->second;
}

EditorTextBox* EditorForm::NewTextBox() {
  auto* box = new EditorTextBox(client());
  // Only user edits (textEdited) are filtered here; the beep sounds only when something was
  // actually removed.
  connect(box, &QLineEdit::textEdited, this, [this, box] {
    // Characters code page 932 cannot hold are refused, also when pasted.
    if (tool::RemoveUntypable(*box))
      navigator().ui().Beep();
  });
  return box;
}

void EditorForm::AddInput(int control, QWidget& input, const QRect& place, const std::string& tag) {
  input.setGeometry(place);
  input.setProperty("Tag", tool::FromCp932(tag));
  input.setFocusPolicy(Qt::StrongFocus);
  // With this form as filter, eventFilter sees the input's events and finds its control index
  // through indexOf_.
  input.installEventFilter(this);
  input.show();
  AddControl(control, input);
  // Registering in indexOf_ is what makes a widget count as an input for inputAt, ActiveControl
  // and eventFilter; AddControl alone does not.
  indexOf_[&input] = control;
  AppendToTabOrder(input);
}

void EditorForm::AddControl(int control, QWidget& widget) {
  // Indices outside the count given to BeginControls are ignored, so such a widget is shown but
  // controlAt never returns it.
  if (control >= 0 && control < static_cast<int>(controls_.size()))
    controls_[control] = &widget;
}

void EditorForm::AppendToTabOrder(QWidget& widget) {
  // The first widget only becomes the anchor; each later one is chained after the previous, so
  // call order is tab order.
  if (lastInTabOrder_)
    setTabOrder(lastInTabOrder_, &widget);
  lastInTabOrder_ = &widget;
}

void EditorForm::EndControls() {
  // Run after all inputs, so tabbing goes through the inputs, then "Apply", ">>" and "<<".
  for (QPushButton* button : {frame_.apply(), frame_.next(), frame_.back()})
    AppendToTabOrder(*button);
}

QWidget* EditorForm::controlAt(int control) const {
  if (control < 0 || control >= static_cast<int>(controls_.size()))
    return nullptr;
  return controls_[control];
}

QWidget* EditorForm::inputAt(int control) const {
  QWidget* widget = controlAt(control);
  // Labels and arrows stored only by AddControl yield null here.
  return widget && indexOf_.contains(widget) ? widget : nullptr;
}

int EditorForm::ActiveControl() const {
  const auto found = indexOf_.find(focusWidget());
  // A null focus widget or one that is no input misses indexOf_ and gives -1.
  return found == indexOf_.end() ? -1 : found->second;
}

bool EditorForm::InputEvent(int control, QWidget& input, QEvent* event) {
  auto* box = dynamic_cast<EditorTextBox*>(&input);
  return box && TextBoxEvent(control, *box, event);
}

bool EditorForm::TextBoxEvent(int control, EditorTextBox& box, QEvent* event) {
  // FilterTyping settles key and input-method events; nullopt means another kind of event, which
  // falls through to the focus cases.
  if (const auto dropped = FilterTyping(control, event))
    return *dropped;
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus returning from a popup, such as a closed menu, is not treated as entering the box
      // anew.
      if (reason != Qt::PopupFocusReason)
        TextBoxFocusIn(control, box, reason);
      return false;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Only focus moves made by the user run the logic's check; programmatic moves pass
      // unchecked.
      if (!tool::IsUserFocusMove(reason))
        return false;
      logic_->FocusOut(control);
      ShowMenuStates();
      // The check may have set the focus back into this box; in that case the click that tried to
      // leave must not land anywhere.
      DropPressIfFocusKept(box, reason);
      return false;
    }
    default:
      return false;
  }
}

std::optional<bool> EditorForm::FilterTyping(int control, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // When TypedText gives no value, the key passes without reaching the logic; otherwise the
      // event is dropped if KeyPress refuses the text.
      const auto typed = TypedText(*static_cast<QKeyEvent*>(event));
      return typed && !logic_->KeyPress(control, *typed);
    }
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      // A refused commit is emptied instead of dropping the event, so the event still reaches the
      // box but inserts nothing.
      if (!input->commitString().isEmpty() &&
          !logic_->KeyPress(control, tool::ToCp932(input->commitString()))) {
        input->setCommitString(QString());
      }
      return false;
    }
    default:
      return std::nullopt;
  }
}

void EditorForm::DropPressIfFocusKept(const QWidget& input, Qt::FocusReason reason) {
  // This acts only for mouse focus moves, only when the focus really stayed in this input, and
  // only when no swallower is already installed.
  if (reason != Qt::MouseFocusReason || QApplication::focusWidget() != &input || swallower_)
    return;
  swallower_ = new MousePressSwallower(this);
  qApp->installEventFilter(swallower_);
  // Until the press that moved the focus has been delivered.
  QTimer::singleShot(0, swallower_, [this] {
    // Clearing swallower_ lets a later failed focus-out install a new swallower; deleting the
    // object also takes it off the application's filters.
    swallower_->deleteLater();
    swallower_ = nullptr;
  });
}

bool EditorForm::ClipboardHasText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // A null clipboard counts as having no text.
  return clipboard && !clipboard->text().isEmpty();
}

void EditorForm::ShowMenuStates() {
  // Before ConnectCommands there is no logic, so the actions keep their current states.
  if (!logic_)
    return;
  const EditMenuState& menu = logic_->menu();
  menuEditCut_->setEnabled(menu.cut);
  menuEditCopy_->setEnabled(menu.copy);
  menuEditPast_->setEnabled(menu.paste);
  menuEditCharacter_->setEnabled(menu.character);
}

bool EditorForm::CloseRequested() {
  // Without a logic the window may always close; otherwise the logic decides, given the focused
  // control.
  return !logic_ || logic_->CloseRequested(ActiveControl());
}

bool EditorForm::eventFilter(QObject* watched, QEvent* event) {
  // Only registered inputs are handled here; every other watched object, labels included, goes to
  // MainForm.
  const auto found = indexOf_.find(watched);
  if (found == indexOf_.end())
    return MainForm::eventFilter(watched, event);
  return InputEvent(found->second, *static_cast<QWidget*>(watched), event);
}

}  // namespace vorlin
