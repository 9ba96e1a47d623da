/*
 * Builds the saved-logo dialog's controls at twip positions and keeps them in step with
 * LoadSelectLogic: each user action goes to the logic first, then ShowLogic redraws the list and
 * the preview from the logic's state.
 */
#include "crestpad/screens/load_select.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/form_controls.h"
#include "crestpad/screens/highlighted_entry.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace crestpad {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

}  // namespace

LoadSelect::LoadSelect(const CrestpadSession& session, QWidget* parent)
    : CrestpadDialog(QStringLiteral("ロゴデータの編集・削除"), QSize(8115, 4395), parent),
      logic_(session) {
  const QFont font = DesignFont(DesignFace::kProportionalGothic, 9);

  file1_ = new KeyboardHighlightsCurrentRow(this);
  file1_->setGeometry(TwipsRect(120, 240, 2895, 3870));
  picture1_ = new QLabel(this);
  picture1_->move(TwipsRect(3480, 240, 4320, 2700).topLeft());
  PlacedLabel(this, QStringLiteral("ロゴデータを選択して編集または削除をクリックしてください。"),
              font, Qt::black, TwipsRect(3360, 3120, 4695, 255));
  const QFont buttonFont = DesignFont(DesignFace::kProportionalGothic, 9.75);
  ok_ = PlacedButton(this, QStringLiteral("編集"), buttonFont, TwipsRect(3480, 3600, 1335, 615));
  delete_ =
      PlacedButton(this, QStringLiteral("削除"), buttonFont, TwipsRect(5040, 3600, 1335, 615));
  cancel_ =
      PlacedButton(this, QStringLiteral("戻る"), buttonFont, TwipsRect(6600, 3600, 1335, 615));
  // None of the three buttons becomes the default when it takes focus, so Return does not click
  // one.
  for (QPushButton* button : {ok_, delete_, cancel_})
    button->setAutoDefault(false);
  // The first showing runs before any signal is connected.
  ShowLogic();

  ActOnHighlightedEntry(*file1_, [this](int row) {
    logic_.SelectEntry(row);
    ShowLogic();
  });
  // The dialog closes only when Edit accepts; otherwise the logic has shown its message and the
  // dialog stays open.
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (logic_.Edit())
      accept();
  });
  // Deleting changes both the entries and the selection, so the whole view is redrawn.
  connect(delete_, &QPushButton::clicked, this, [this] {
    logic_.Delete();
    ShowLogic();
  });
  connect(cancel_, &QPushButton::clicked, this, &LoadSelect::reject);
}

void LoadSelect::ShowLogic() {
  // Stops the rebuild and setCurrentRow from sending the list's signals back into the logic.
  const QSignalBlocker blocker(file1_);
  QStringList names;
  for (const std::string& entry : logic_.entries())
    names << QString::fromStdString(NameShown(entry));
  QStringList shown;
  for (int row = 0; row < file1_->count(); ++row)
    shown << file1_->item(row)->text();
  // The list is rebuilt only when the names differ, which leaves an unchanged list and its scroll
  // place as they were.
  if (shown != names) {
    file1_->clear();
    file1_->addItems(names);
  }
  // A selectedEntry of -1 leaves no row current.
  file1_->setCurrentRow(logic_.selectedEntry());
  // A picture that cannot be loaded leaves the preview empty.
  if (!ShowPictureFile(*picture1_, logic_.preview()))
    picture1_->clear();
}

void LoadSelect::reject() {
  // The chosen path is cleared, so both the back button and Escape close without a choice.
  logic_.Cancel();
  QDialog::reject();
}

}  // namespace crestpad
