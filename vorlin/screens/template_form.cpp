/*
 * Builds the record editor's window from the layout its TemplateFormLogic computes at load. Each
 * field gets a label, and where the field has an input, a list, a text box, or a key box with
 * arrows, each attached to the logic under its control index. The load runs in this order:
 * commands connected, layout computed, controls built, window fitted, first record shown, menu
 * states refreshed. Afterwards the inputs' focus, key and double-click events are filtered here
 * and passed to the logic, with everything else left to EditorForm.
 */
#include "vorlin/screens/template_form.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/focus_reason.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace vorlin {

Template::Template(QtNavigator& navigator) : EditorForm(navigator), logic_(navigator) {
  ConnectCommands(logic_);
  connect(createEntry(), &QAction::triggered, this, [this] { logic_.Create(); });

  // The load.
  const EditorLayout& layout = logic_.Load(LabelWidths());
  BuildControls(layout);
  createEntry()->setEnabled(logic_.menu().create);
  FitClient(tool::TwipsSize(layout.clientWidth, layout.clientHeight));
  logic_.ShowFirstRecord();
  ShowMenuStates();
}

Template::~Template() = default;

void Template::BuildControls(const EditorLayout& layout) {
  QWidget* area = client();
  BeginControls(layout, layout.controlCount);
  const QFont fixedFont = tool::DesignFont(tool::DesignFace::kGothic, 9);
  for (const EditorRow& row : layout.rows) {
    AddRowLabel(row.field, row.labelIndex, row.caption, row.labelTag, row.labelTop);

    QWidget* input = nullptr;
    const QRect place = tool::TwipsRect(row.left, row.top, row.width, kInputHeight);
    switch (row.kind) {
      case InputKind::kList: {
        auto* list = new EditorListBox(area);
        // A list starts white and turns cyan only on a user focus move into it.
        list->SetFocusColour(false);
        for (const std::string& entry : row.entries)
          list->addItem(tool::FromCp932(entry));
        // Entries are added and none is chosen before the signal is connected, so filling the list
        // does not call ListChosen.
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
        EditorTextBox* box = NewTextBox();
        if (row.kind == InputKind::kTextBox)
          box->setFont(fixedFont);
        if (row.kind == InputKind::kNumberBox)
          box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        logic_.Attach(row.inputIndex, *box);
        input = box;
        break;
      }
      case InputKind::kNone:
        break;
    }
    // A field with no input kind keeps only its label.
    if (!input)
      continue;
    AddInput(row.inputIndex, *input, place, row.tag);
    if (row.kind == InputKind::kKeyBox) {
      auto* arrows = new KeyBoxArrows(area);
      arrows->setGeometry(tool::TwipsRect(row.spinLeft, row.top, kSpinWidth, kInputHeight));
      const int box = row.inputIndex;
      // The arrows take no focus, so ActiveControl is still the control that had the focus before
      // the click.
      arrows->OnArrow([this, box](int step) { logic_.SpinArrow(box, step, ActiveControl()); });
      arrows->show();
      AddControl(row.spinIndex, *arrows);
    }
  }
  EndControls();
}

QWidget* Template::inputOf(int field) const {
  const auto& defs = navigator().session().tables.fieldDefs;
  if (field < 0 || field >= static_cast<int>(defs.size()))
    return nullptr;
  return inputAt(defs[field].controlIndex);
}

KeyBoxArrows* Template::arrowsOf(int field) const {
  for (const EditorRow& row : logic_.layout().rows) {
    if (row.field == field && row.spinIndex >= 0)
      return static_cast<KeyBoxArrows*>(controlAt(row.spinIndex));
  }
  return nullptr;
}

void Template::TextBoxFocusIn(int control, EditorTextBox& box, Qt::FocusReason reason) {
  logic_.FocusIn(control, ClipboardHasText());
  ShowMenuStates();
  // The whole text is selected only when IsUserFocusMove accepts the reason.
  if (tool::IsUserFocusMove(reason))
    SelectAllAfterClick(box);
}

bool Template::ListEvent(int control, EditorListBox& list, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Qt's Left, Up, Right and Down key codes are consecutive, so this range covers the four
      // arrows; returning false lets the list move its choice.
      if (key->key() >= Qt::Key_Left && key->key() <= Qt::Key_Down) {
        logic_.ListArrowKey(control);
        return false;
      }
      const auto typed = TypedText(*key);
      if (!typed)
        return false;
      // Only a one-byte text yields a code: Enter gives 13 and Ctrl+C gives 3, while a two-byte
      // code page 932 character or an unrepresentable one gives 0.
      const int code =
          *typed && typed->value().size() == 1 ? static_cast<unsigned char>(typed->value()[0]) : 0;
      // When ListKeyPress returns false the key is consumed and never reaches the list.
      return !logic_.ListKeyPress(control, code);
    }
    case QEvent::FocusIn:
      if (!tool::IsUserFocusMove(*static_cast<QFocusEvent*>(event)))
        return false;
      list.SetFocusColour(true);
      logic_.FocusIn(control, ClipboardHasText());
      ShowMenuStates();
      return false;
    case QEvent::FocusOut:
      // Its own list dropping down is no leaving.
      if (!tool::IsUserFocusMove(*static_cast<QFocusEvent*>(event)))
        return false;
      list.SetFocusColour(false);
      logic_.FocusOut(control);
      ShowMenuStates();
      return false;
    default:
      return false;
  }
}

bool Template::InputEvent(int control, QWidget& input, QEvent* event) {
  // Lists get their own handling and never reach the double-click check below.
  if (auto* list = dynamic_cast<EditorListBox*>(&input))
    return ListEvent(control, *list, event);
  // A double click selects a number box's whole text.
  auto* box = dynamic_cast<EditorTextBox*>(&input);
  if (box && event->type() == QEvent::MouseButtonDblClick) {
    // The row is found by its input index, so a double click in a plain text box or a key box is
    // left to EditorForm.
    for (const EditorRow& row : logic_.layout().rows) {
      if (row.inputIndex == control && row.kind == InputKind::kNumberBox) {
        box->selectAll();
        return true;
      }
    }
  }
  return EditorForm::InputEvent(control, input, event);
}

}  // namespace vorlin
