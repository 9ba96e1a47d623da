/*
 * Editor window for message lines. MsgEditFormLogic computes a layout with a label for each field
 * and a line for each field of a line kind; this class creates the widgets from it, attaches the
 * lines to the logic and passes focus events on. Three alignment buttons and the Ctrl+L, Ctrl+E
 * and Ctrl+R shortcuts run the logic's Align on the current line, and ShowCurrentLine then
 * repaints every line's ground so the current one stands out. An event filter on each line lets
 * those shortcuts reach the window instead of the line's own key handling. The constructor keeps
 * the order: layout, controls, client size, record, menus.
 */
#include "vorlin/screens/msg_edit_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace vorlin {

namespace {

// The ground of the current line: the line the alignment acts on shows
// whatever has the focus.
constexpr QRgb kCurrentLineGround = qRgb(0xFF, 0xFF, 0x80);

// Ties an alignment to its key combination and tooltip; the table feeds the buttons, the shortcuts
// and the filter, so its order must match the buttons array in the constructor.
struct AlignmentKey {
  LineAlignment alignment;
  QKeyCombination keys;
  const char* toolTip;
};

constexpr AlignmentKey kAlignmentKeys[] = {
    {LineAlignment::kLeft, Qt::CTRL | Qt::Key_L, "色の付いた行を左揃えにします（Ctrl+L）"},
    {LineAlignment::kCenter, Qt::CTRL | Qt::Key_E, "色の付いた行を中央揃えにします（Ctrl+E）"},
    {LineAlignment::kRight, Qt::CTRL | Qt::Key_R, "色の付いた行を右揃えにします（Ctrl+R）"},
};

// A line passes the alignment's shortcuts on to the window rather than
// taking them as its own keys (on X11, Ctrl+E goes to the line's end).
class AlignmentKeysToWindow : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Only ShortcutOverride events are looked at; every other event reaches the line unchanged.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride)
      return false;
    const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
    for (const AlignmentKey& key : kAlignmentKeys) {
      if (pressed == key.keys) {
        // Ignoring the override leaves the key to the window's QShortcut, and returning true stops
        // the line from claiming it as a key of its own.
        event->ignore();
        return true;
      }
    }
    return false;
  }
};

}  // namespace

MsgEditForm::MsgEditForm(QtNavigator& navigator)
    : EditorForm(navigator),
      logic_(navigator),
      cmdTxtLeft_(new QPushButton(QStringLiteral("左揃え"), client())),
      cmdTxtCenter_(new QPushButton(QStringLiteral("中央揃え"), client())),
      cmdTxtRight_(new QPushButton(QStringLiteral("右揃え"), client())) {
  ConnectCommands(logic_);
  for (QPushButton* button : {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_})
    FrameControls::StyleButton(*button);
  // Each alignment button gets its own design width after StyleButton has given it the frame's
  // button size.
  cmdTxtLeft_->resize(tool::TwipsSize(kAlignLeftWidth, kAlignHeight));
  cmdTxtCenter_->resize(tool::TwipsSize(kAlignCenterWidth, kAlignHeight));
  cmdTxtRight_->resize(tool::TwipsSize(kAlignRightWidth, kAlignHeight));
  // No record is created here: "Create" stays off.

  // The load.
  const MessageLayout& layout = logic_.Load(LabelWidths());
  // BuildControls reads the layout that Load has just computed, so the two must stay in this
  // order.
  BuildControls(layout);
  FitClient(tool::TwipsSize(layout.clientWidth, layout.clientHeight));
  // The record is shown only after BuildControls has attached every line to the logic, so its
  // values reach the lines.
  logic_.ShowRecord();
  ShowMenuStates();

  QPushButton* const buttons[] = {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_};
  // Entry i of the table belongs to buttons[i].
  for (std::size_t i = 0; i < std::size(kAlignmentKeys); ++i) {
    const AlignmentKey& key = kAlignmentKeys[i];
    // The alignment is captured by value, so each lambda keeps its own entry's alignment.
    const auto align = [this, alignment = key.alignment] {
      logic_.Align(alignment);
      ShowCurrentLine();
      // The line has the focus again, its whole text selected, also when
      // the shortcut left the focus in it.
      if (auto* line = dynamic_cast<EditorTextBox*>(focusWidget()))
        line->selectAll();
    };
    connect(buttons[i], &QPushButton::clicked, this, align);
    buttons[i]->setToolTip(QString::fromUtf8(key.toolTip));
    auto* shortcut = new QShortcut(QKeySequence(key.keys), this);
    connect(shortcut, &QShortcut::activated, this, align);
  }
}

MsgEditForm::~MsgEditForm() = default;

void MsgEditForm::BuildControls(const MessageLayout& layout) {
  BeginControls(layout, layout.controlCount);
  cmdTxtLeft_->move(tool::TwipsRect(layout.alignLeftLeft, layout.alignTop, 0, 0).topLeft());
  cmdTxtCenter_->move(tool::TwipsRect(layout.alignCenterLeft, layout.alignTop, 0, 0).topLeft());
  cmdTxtRight_->move(tool::TwipsRect(layout.alignRightLeft, layout.alignTop, 0, 0).topLeft());
  for (QPushButton* button : {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_})
    AppendToTabOrder(*button);

  // One font object is used for every line.
  const QFont fixedFont = tool::DesignFont(tool::DesignFace::kGothic, 9);
  // A single filter, owned by the form, serves every line.
  auto* alignmentKeys = new AlignmentKeysToWindow(this);
  for (const MessageRow& row : layout.rows) {
    AddRowLabel(row.field, row.labelIndex, row.caption, row.labelTag, row.top);
    // A row without a line gets only its label.
    if (!row.hasLine)
      continue;
    EditorTextBox* line = NewTextBox();
    line->setFont(fixedFont);
    logic_.Attach(row.lineIndex, *line);
    line->installEventFilter(alignmentKeys);
    AddInput(row.lineIndex, *line, tool::TwipsRect(row.left, row.top, row.width, kInputHeight),
             row.tag);
  }
  EndControls();
}

// Searches the layout by field number; null both for a field whose row has no line and for a field
// not in the layout.
EditorTextBox* MsgEditForm::lineOf(int field) const {
  for (const MessageRow& row : logic_.layout().rows) {
    if (row.field == field && row.hasLine)
      return static_cast<EditorTextBox*>(controlAt(row.lineIndex));
  }
  return nullptr;
}

void MsgEditForm::TextBoxFocusIn(int control, EditorTextBox& line, Qt::FocusReason) {
  // The logic updates the current line first, since ShowCurrentLine reads it.
  logic_.FocusIn(control);
  ShowCurrentLine();
  // The whole text is selected, also after the press of a mouse click has
  // placed the caret.
  line.selectAll();
  SelectAllAfterClick(line);
}

void MsgEditForm::ShowCurrentLine() {
  for (const MessageRow& row : logic_.layout().rows) {
    if (!row.hasLine)
      continue;
    QWidget& line = *controlAt(row.lineIndex);
    QPalette palette = line.palette();
    // Lines other than the current one go back to the application palette's Base for that widget,
    // which clears an earlier highlight.
    palette.setColor(QPalette::Base, row.lineIndex == logic_.currentLine()
                                         ? QColor(kCurrentLineGround)
                                         : QApplication::palette(&line).color(QPalette::Base));
    line.setPalette(palette);
  }
}

}  // namespace vorlin
