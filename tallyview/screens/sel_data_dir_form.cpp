/*
 * Builds the option dialog for the output folder: an explanation, a line edit, and browse, OK and
 * cancel buttons at twip positions in a fixed-size window. Text typed into the field is filtered,
 * converted to code page 932 and stored in SelDataDirFormLogic. Browse writes the logic's new text
 * back to the field. OK closes the dialog only when the logic answers kClose, while cancel rejects
 * without consulting the logic.
 */
#include "tallyview/screens/sel_data_dir_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace tallyview {

namespace {

using tool::TwipsRect;

// The controls' room: the designed outer size less the frame.
constexpr int kClientWidthTwips = 4815;
// With setFixedSize below, the dialog cannot be resized.
constexpr int kClientHeightTwips = 2535;

QPushButton* Button(QWidget* parent, const QString& text, const QRect& place) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(place);
  // With no auto-default button, none becomes the dialog's default, so Return in the line edit
  // presses no button.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

SelDataDirForm::SelDataDirForm(TallyviewSession& session, tool::FolderPicker& folders,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      logic_(session, folders) {
  setWindowTitle(QStringLiteral("オプション"));
  setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  setFixedSize(tool::TwipsSize(kClientWidthTwips, kClientHeightTwips));

  labelTxt_ = new QLabel(this);
  // Plain text, so markup characters in the explanation show as they are.
  labelTxt_->setTextFormat(Qt::PlainText);
  labelTxt_->setWordWrap(true);
  labelTxt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labelTxt_->setGeometry(TwipsRect(240, 240, 4455, 855));
  textOutDirPath_ = new QLineEdit(this);
  textOutDirPath_->setGeometry(TwipsRect(120, 1200, 3855, 375));
  cmdDir_ = Button(this, QStringLiteral("参照"), TwipsRect(4080, 1200, 615, 375));
  cmdOk_ = Button(this, QStringLiteral("OK"), TwipsRect(1680, 2040, 1455, 375));
  cmdCancel_ = Button(this, QStringLiteral("キャンセル"), TwipsRect(3240, 2040, 1455, 375));

  // The load.
  labelTxt_->setText(tool::FromCp932(SelDataDirFormLogic::Explanation()).replace("\r\n", "\n"));
  textOutDirPath_->setText(tool::FromCp932(logic_.text()));

  // The lambda captures session by reference, so the session must outlive the dialog.
  connect(textOutDirPath_, &QLineEdit::textEdited, this, [this, &session] {
    // Characters code page 932 cannot hold are refused where they are typed.
    if (tool::RemoveUntypable(*textOutDirPath_))
      session.ui().Beep();
    // If conversion fails, the logic is given an empty string.
    logic_.SetText(tool::ToCp932(textOutDirPath_->text()).value_or(std::string()));
  });
  connect(cmdDir_, &QPushButton::clicked, this, [this] {
    // True only when a folder was picked; setText does not emit textEdited, so the handler above
    // does not run again.
    if (logic_.Browse())
      textOutDirPath_->setText(tool::FromCp932(logic_.text()));
  });
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    // Any other outcome leaves the dialog open.
    if (logic_.Accept() == SelDataDirFormLogic::Outcome::kClose)
      accept();
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void SelDataDirForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on its owner.
  if (QWidget* owner = parentWidget())
    move(owner->geometry().center() - rect().center());
}

}  // namespace tallyview
