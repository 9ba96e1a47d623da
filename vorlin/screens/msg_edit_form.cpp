#include "vorlin/screens/msg_edit_form.h"

#include <QPushButton>

#include "tool_common/qt/focus_reason.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace vorlin {

MsgEditForm::MsgEditForm(QtNavigator& navigator)
    : EditorForm(navigator),
      logic_(navigator),
      cmdTxtLeft_(new QPushButton(QStringLiteral("左揃え"), client())),
      cmdTxtCenter_(new QPushButton(QStringLiteral("中央揃え"), client())),
      cmdTxtRight_(new QPushButton(QStringLiteral("右揃え"), client())) {
  ConnectCommands(logic_);
  for (QPushButton* button : {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_})
    FrameControls::StyleButton(*button);
  cmdTxtLeft_->resize(tool::TwipsSize(kAlignLeftWidth, kAlignHeight));
  cmdTxtCenter_->resize(tool::TwipsSize(kAlignCenterWidth, kAlignHeight));
  cmdTxtRight_->resize(tool::TwipsSize(kAlignRightWidth, kAlignHeight));
  // No record is created here: "Create" stays off.

  // The load.
  const MessageLayout& layout = logic_.Load(LabelWidths());
  BuildControls(layout);
  FitClient(tool::TwipsSize(layout.clientWidth, layout.clientHeight));
  logic_.ShowRecord();
  ShowMenuStates();

  connect(cmdTxtLeft_, &QPushButton::clicked, this, [this] { logic_.Align(LineAlignment::kLeft); });
  connect(cmdTxtCenter_, &QPushButton::clicked, this,
          [this] { logic_.Align(LineAlignment::kCenter); });
  connect(cmdTxtRight_, &QPushButton::clicked, this,
          [this] { logic_.Align(LineAlignment::kRight); });
}

MsgEditForm::~MsgEditForm() = default;

void MsgEditForm::BuildControls(const MessageLayout& layout) {
  BeginControls(layout, layout.controlCount);
  cmdTxtLeft_->move(tool::TwipsRect(layout.alignLeftLeft, layout.alignTop, 0, 0).topLeft());
  cmdTxtCenter_->move(tool::TwipsRect(layout.alignCenterLeft, layout.alignTop, 0, 0).topLeft());
  cmdTxtRight_->move(tool::TwipsRect(layout.alignRightLeft, layout.alignTop, 0, 0).topLeft());
  for (QPushButton* button : {cmdTxtLeft_, cmdTxtCenter_, cmdTxtRight_})
    AppendToTabOrder(*button);

  const QFont fixedFont = tool::DesignFont(tool::DesignFace::kGothic, 9);
  for (const MessageRow& row : layout.rows) {
    AddRowLabel(row.field, row.labelIndex, row.caption, row.labelTag, row.top);
    if (!row.hasLine)
      continue;
    EditorTextBox* line = NewTextBox();
    line->setFont(fixedFont);
    logic_.Attach(row.lineIndex, *line);
    connect(line, &QLineEdit::textEdited, this,
            [this, control = row.lineIndex] { logic_.LineChosen(control); });
    AddInput(row.lineIndex, *line, tool::TwipsRect(row.left, row.top, row.width, kInputHeight),
             row.tag);
  }
  EndControls();
}

EditorTextBox* MsgEditForm::lineOf(int field) const {
  for (const MessageRow& row : logic_.layout().rows) {
    if (row.field == field && row.hasLine)
      return static_cast<EditorTextBox*>(controlAt(row.lineIndex));
  }
  return nullptr;
}

void MsgEditForm::TextBoxFocusIn(int control, EditorTextBox& line, Qt::FocusReason reason) {
  // Tab on the way to the alignment buttons only passes over a line; a click
  // chooses it.
  logic_.FocusIn(control, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                              !tool::IsUserFocusMove(reason));
  if (reason == Qt::MouseFocusReason)
    logic_.LineChosen(control);
  // The whole text is selected, also after the press of a mouse click has
  // placed the caret.
  line.selectAll();
  SelectAllAfterClick(line);
}

}  // namespace vorlin
