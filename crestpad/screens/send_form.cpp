/*
 * Builds the send window and keeps it in step with SendFormLogic, which owns the entries, the
 * chosen picture and the preview path. Every change of choice goes to the logic first, and then
 * ShowChoice redraws the preview and the list's marking from the logic's state. Both send buttons
 * pass through Send, which disables the window for the length of the logic's call.
 */
#include "crestpad/screens/send_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/form_controls.h"
#include "crestpad/screens/highlighted_entry.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/disabled_while_running.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/form_labels.h"

namespace crestpad {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

}  // namespace

SendForm::SendForm(QtNavigator& navigator) : CrestpadForm(navigator), logic_(navigator) {
  QWidget* area = client();
  setWindowTitle(QStringLiteral("クレストパッド"));
  setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  const QFont buttonFont = DesignFont(DesignFace::kProportionalGothic, 9.75);

  // The logic returns the title in code page 932, so it is converted here.
  label1_ = PlacedWindowHead(area, tool::FromCp932(logic_.Title()));

  frame1_ = new QGroupBox(QStringLiteral("送信ロゴ選択"), area);
  frame1_->setFont(buttonFont);
  frame1_->setGeometry(TwipsRect(1560, 1800, 3975, 3255));
  frame1_->setAutoFillBackground(true);
  QPalette white = frame1_->palette();
  white.setColor(QPalette::Window, Qt::white);
  frame1_->setPalette(white);
  cmdLoadPicture_ = PlacedButton(frame1_, QStringLiteral("ロゴ選択"), buttonFont,
                                 TwipsRect(1920, 360, 1815, 375));
  file1_ = new KeyboardHighlightsCurrentRow(frame1_);
  file1_->setGeometry(TwipsRect(240, 840, 3495, 2070));
  // Rows follow entries() in order, so a row index is also the index into the logic's entries.
  for (const std::string& entry : logic_.entries())
    file1_->addItem(QString::fromStdString(NameShown(entry)));

  picture1_ = new QLabel(area);
  picture1_->move(TwipsRect(6240, 2040, 4320, 2700).topLeft());
  // This shows the sample picture set by the logic's constructor, without ShowChoice's fallback.
  ShowPictureFile(*picture1_, logic_.preview());

  cmdToEcr_ = PlacedButton(area, QStringLiteral("レジスタへ送信"), buttonFont,
                           TwipsRect(2040, 5760, 3975, 735));
  cmdToSd_ = PlacedButton(area, QStringLiteral("SDカードへ保存"), buttonFont,
                          TwipsRect(6240, 5760, 3975, 735));
  image1_ =
      tool::HelpPictureLabel(area, TwipsRect(10440, 7080, 705, 330), [this] { logic_.Help(); });
  cmdBack_ =
      PlacedButton(area, QStringLiteral("戻る"), buttonFont, TwipsRect(9960, 7800, 1335, 615));

  ActOnHighlightedEntry(*file1_, [this](int row) {
    logic_.SelectEntry(row);
    ShowChoice();
  });
  connect(cmdLoadPicture_, &QPushButton::clicked, this, [this] {
    logic_.LoadPicture();
    ShowChoice();
  });
  connect(cmdToEcr_, &QPushButton::clicked, this, [this] { Send(&SendFormLogic::SendToRegister); });
  connect(cmdToSd_, &QPushButton::clicked, this, [this] { Send(&SendFormLogic::SaveToCard); });
  connect(cmdBack_, &QPushButton::clicked, this, [this] { logic_.Back(); });
}

void SendForm::ShowChoice() {
  bool shown = ShowPictureFile(*picture1_, logic_.preview());
  // Each failure lets the logic offer one fallback. The first failure swaps a chosen picture for
  // its one-bit copy. A second failure finds the preview no longer equal to the chosen picture, so
  // PreviewFailed clears it, returns false and ends the loop.
  while (!shown && logic_.PreviewFailed())
    shown = ShowPictureFile(*picture1_, logic_.preview());
  if (!shown)
    picture1_->clear();
  // Blocks the list's signals, so the marking set here cannot call back into the handler given to
  // ActOnHighlightedEntry.
  const QSignalBlocker blocker(file1_);
  if (logic_.selectedEntry() < 0 && !logic_.sendPicture().empty()) {
    // A picture from a file: no row of the list is marked, so that Tab
    // passing over the list takes none in its place.
    file1_->setCurrentIndex(QModelIndex());
    file1_->clearSelection();
    return;
  }
  // With no entry selected and no picture chosen, -1 leaves no current row.
  file1_->setCurrentRow(logic_.selectedEntry());
}

void SendForm::Send(bool (SendFormLogic::*send)()) {
  // The guard re-enables the window when it goes out of scope, after the send has returned.
  const tool::DisabledWhileRunning running(*this);
  (logic_.*send)();
}

}  // namespace crestpad
