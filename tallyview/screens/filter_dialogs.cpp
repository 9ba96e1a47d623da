/*
 * Builds both filter dialogs from design positions in twips, then loads their titles, captions and
 * texts from their logic. OK hands what was entered back to the logic and ends the dialog
 * according to it. Cancel rejects without touching the logic.
 */
#include "tallyview/screens/filter_dialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "tallyview/screens/sales_backdrop.h"
#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace tallyview {

namespace {

using tool::TwipsRect;

}  // namespace

RangeDialog::RangeDialog(TallyviewSession& session, QWidget* parent)
    : QDialog(parent), logic_(session) {
  MakeToolDialog(*this, 3270, 1380);
  // A design title, replaced by the logic's title when the dialog loads.
  setWindowTitle(QStringLiteral("PLU Range select"));
  textPluMin_ = new QLineEdit(this);
  textPluMin_->setGeometry(TwipsRect(120, 120, 1335, 375));
  auto* dash = new QFrame(this);
  dash->setFrameShape(QFrame::HLine);
  dash->setGeometry(TwipsRect(1515, 300, 240, 15));
  textPluMax_ = new QLineEdit(this);
  textPluMax_->setGeometry(TwipsRect(1815, 120, 1335, 375));
  cmdOk_ = DesignButton(this, QStringLiteral("OK"), TwipsRect(480, 720, 1095, 435), 9);
  cmdCancel_ = DesignButton(this, QStringLiteral("Cancel"), TwipsRect(1695, 720, 1095, 435), 9);

  // The load.
  setWindowTitle(tool::FromCp932(logic_.Title()));
  // Captions come from the session's catalogue by key and replace the design captions.
  tool::SetButtonCaption(*cmdOk_, session.catalogue(), "OK");
  tool::SetButtonCaption(*cmdCancel_, session.catalogue(), "Cancel");
  textPluMin_->setText(tool::FromCp932(logic_.minimumText()));
  textPluMax_->setText(tool::FromCp932(logic_.maximumText()));

  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    // Text that has no CP932 form reaches the logic as "?", never as nothing.
    logic_.SetMinimumText(tool::ToCp932(textPluMin_->text()).value_or(std::string("?")));
    logic_.SetMaximumText(tool::ToCp932(textPluMax_->text()).value_or(std::string("?")));
    // Only a kClose outcome ends the dialog, and it counts as accepted only if the logic holds a
    // choice. Any other outcome keeps the dialog open with the entries as typed.
    if (logic_.Accept() == RangeDialogLogic::Outcome::kClose)
      done(logic_.chosen() ? Accepted : Rejected);
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

DeptDialog::DeptDialog(TallyviewSession& session, QWidget* parent)
    : QDialog(parent), logic_(session) {
  MakeToolDialog(*this, 3285, 1365);
  setWindowTitle(QStringLiteral("部門選択"));
  comboDeptName_ = new QComboBox(this);
  comboDeptName_->setEditable(false);
  comboDeptName_->setGeometry(TwipsRect(120, 120, 3045, 375));
  cmdOk_ = DesignButton(this, QStringLiteral("ＯＫ"), TwipsRect(480, 720, 1095, 435), 9);
  cmdCancel_ = DesignButton(this, QStringLiteral("取消"), TwipsRect(1695, 720, 1095, 435), 9);

  // The combo is filled and its index set before currentIndexChanged is connected, so this initial
  // selection never calls Select.
  for (const std::string& name : logic_.names())
    comboDeptName_->addItem(tool::FromCp932(name));
  comboDeptName_->setCurrentIndex(logic_.selected());
  connect(comboDeptName_, &QComboBox::currentIndexChanged, this,
          [this](int index) { logic_.Select(index); });
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    // Accept's outcome is not checked here: OK always ends this dialog, accepted only when the
    // logic holds a choice.
    logic_.Accept();
    done(logic_.chosen() ? Accepted : Rejected);
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace tallyview
