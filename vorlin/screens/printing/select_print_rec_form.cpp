/*
 * Builds the modal print dialog's Qt controls at design positions given in twips, and connects
 * each button and option to a RecordListPrint. After every change, ShowState redraws the controls
 * from that logic's state. The code boxes' texts are converted to CP932 and handed to the logic
 * only when Print is pressed. Load runs once in the constructor, before the boxes and states are
 * first shown. ShowPrintDialog centres the dialog and blocks until it is accepted or rejected.
 */
#include "vorlin/screens/printing/select_print_rec_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/window_geometry.h"
#include "vorlin/records/vorlin_session.h"

namespace vorlin {
namespace {

// A place given in twips, in pixels.
QRect Twips(int left, int top, int width, int height) {
  // Each value is divided with integer truncation on its own, so a remainder below one pixel is
  // dropped from every edge and size.
  return QRect(left / tool::kTwipsPerPixel, top / tool::kTwipsPerPixel,
               width / tool::kTwipsPerPixel, height / tool::kTwipsPerPixel);
}

}  // namespace

// The widgets are parented to the dialog or to frame1_, so Qt deletes them with it. logic_ is
// declared first and so is constructed before them.
SelectPrintRecForm::SelectPrintRecForm(VorlinSession& session, tool::Printer& printer,
                                       std::string itemName, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      logic_(session, printer, std::move(itemName)),
      frame1_(new QGroupBox(QStringLiteral("印刷範囲"), this)),
      optAll_(new QRadioButton(QStringLiteral("全レコード"), frame1_)),
      optRange_(new QRadioButton(QStringLiteral("範囲指定"), frame1_)),
      textMin_(new QLineEdit(frame1_)),
      textMax_(new QLineEdit(frame1_)),
      command1_(new QPushButton(QStringLiteral("印刷"), this)),
      command2_(new QPushButton(QStringLiteral("キャンセル"), this)),
      command3_(new QPushButton(QStringLiteral("プリンタの設定"), this)),
      label4_(new QLabel(this)) {
  setModal(true);
  setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  setWindowTitle(QStringLiteral("Form1"));
  // The design title set just before is replaced here by the catalogue's title.
  tool::SetWindowTitle(*this, session.catalogue());
  setFixedSize(Twips(0, 0, 4740, 2100).size());

  frame1_->setGeometry(Twips(120, 120, 2895, 1575));
  optAll_->setGeometry(Twips(240, 360, 2415, 255));
  optRange_->setGeometry(Twips(240, 720, 2415, 255));
  textMin_->setGeometry(Twips(480, 1080, 855, 270));
  auto* label1 = new QLabel(QStringLiteral("～"), frame1_);
  label1->setGeometry(Twips(1440, 1080, 255, 270));
  label1->setAlignment(Qt::AlignCenter);
  textMax_->setGeometry(Twips(1800, 1080, 855, 270));
  // These design texts stay visible if Load fails, matching the logic's own unchanged minText and
  // maxText.
  textMin_->setText(QStringLiteral("Text1"));
  textMax_->setText(QStringLiteral("Text2"));
  command1_->setGeometry(Twips(3120, 240, 1575, 375));
  command2_->setGeometry(Twips(3120, 720, 1575, 375));
  command3_->setGeometry(Twips(3120, 1320, 1575, 375));
  // Auto-default is turned off on every button so that only command1_, made default at the end,
  // reacts to Return.
  for (QPushButton* button : {command1_, command2_, command3_})
    button->setAutoDefault(false);
  auto* label3 = new QLabel(QStringLiteral("使用するプリンタ:"), this);
  label3->move(Twips(240, 1800, 0, 0).topLeft());
  label3->adjustSize();
  label4_->setGeometry(Twips(1680, 1800, 3015, 255));
  // A printer's or PDF file's name: plain text, never markup.
  label4_->setTextFormat(Qt::PlainText);

  connect(optAll_, &QRadioButton::clicked, this, [this] {
    logic_.ChooseAllRecords(true);
    ShowState();
  });
  connect(optRange_, &QRadioButton::clicked, this, [this] {
    logic_.ChooseAllRecords(false);
    ShowState();
  });
  connect(command1_, &QPushButton::clicked, this, [this] {
    // A box whose text cannot be converted to CP932 is passed on as an empty string.
    logic_.minText = tool::ToCp932(textMin_->text()).value_or(std::string());
    logic_.maxText = tool::ToCp932(textMax_->text()).value_or(std::string());
    // Only a true result closes the dialog; a refused range, paper too small or a cancelled file
    // question leave it open for another try.
    if (logic_.PrintRecordList())
      accept();
  });
  connect(command2_, &QPushButton::clicked, this, [this] { reject(); });
  connect(command3_, &QPushButton::clicked, this, [this] {
    logic_.PrinterSetup();
    ShowState();
  });

  // The result is not needed here: after a failed load, ShowState disables the frame, Print and
  // set-up buttons, leaving only Cancel.
  logic_.Load();
  textMin_->setText(tool::FromCp932(logic_.minText));
  textMax_->setText(tool::FromCp932(logic_.maxText));
  ShowState();
  // Return prints: the window opens on 印刷, its default button.
  command1_->setDefault(true);
  // Focus goes to Print only when it is enabled, that is, when a printer was found.
  if (command1_->isEnabled())
    command1_->setFocus(Qt::OtherFocusReason);
}

void SelectPrintRecForm::ShowState() {
  label4_->setText(tool::FromCp932(logic_.deviceName()));
  frame1_->setEnabled(logic_.printerReady());
  command1_->setEnabled(logic_.printerReady());
  command3_->setEnabled(logic_.printerReady());
  // The option buttons are checked only after a successful load; after a failed one, neither is
  // checked.
  if (logic_.optionChosen()) {
    optAll_->setChecked(logic_.allRecords());
    optRange_->setChecked(!logic_.allRecords());
  }
  // The range option and the code boxes get their enabled state independently of the frame, which
  // printerReady already decides.
  optRange_->setEnabled(logic_.rangeOptionEnabled());
  textMin_->setEnabled(logic_.codeBoxesEnabled());
  textMax_->setEnabled(logic_.codeBoxesEnabled());
}

void ShowPrintDialog(VorlinSession& session, tool::Printer& printer, std::string itemName,
                     QWidget* parent) {
  // The dialog lives on the stack and exec blocks until Print succeeds, Cancel is pressed or the
  // window is closed.
  SelectPrintRecForm dialog(session, printer, std::move(itemName), parent);
  tool::CenterForm(dialog);
  dialog.exec();
}

}  // namespace vorlin
