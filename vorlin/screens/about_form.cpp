/*
 * Builds the modal about box. AboutFormLogic reads three catalogue messages into a fixed array.
 * The dialog converts those messages from code page 932, shows them as plain text in three labels
 * placed from design coordinates in twips, and closes through its default OK button. The dialog's
 * size, position and font are fixed design values.
 */
#include "vorlin/screens/about_form.h"

#include <QLabel>
#include <QPushButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace vorlin {

AboutFormLogic::AboutFormLogic(const tool::TextCatalogue& catalogue) {
  // Message numbers run from 1 to 3 while array slots run from 0 to 2, so slot i holds message i +
  // 1.
  for (int i = 0; i < 3; ++i)
    lines_[i] = catalogue.GetMessage(10, i + 1);
}

namespace {

// A label that sizes itself to its text from its place (word wrap: within
// its designed width).
void PlaceLabel(QLabel& label, const QRect& design, bool wrap) {
  label.move(design.topLeft());
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (wrap) {
    label.setWordWrap(true);
    label.setFixedWidth(design.width());
    // The height is the wrapped text's height at the designed width, but never less than the
    // designed height, so a short text keeps the designed box and a long one grows downward.
    label.setFixedHeight(std::max(label.heightForWidth(design.width()), design.height()));
  } else {
    // An unwrapped label takes its text's own size and ignores the design rectangle's width and
    // height.
    label.adjustSize();
  }
}

}  // namespace

AboutForm::AboutForm(const tool::TextCatalogue& catalogue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      label1_(new QLabel(this)),
      label3_(new QLabel(this)),
      label2_(new QLabel(this)),
      command1_(new QPushButton(QStringLiteral("OK"), this)) {
  setModal(true);
  setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  setFixedSize(tool::TwipsSize(5445, 1755));
  move(tool::TwipsRect(3105, 2070, 0, 0).topLeft());
  tool::SetWindowTitle(*this, catalogue);
  tool::SetButtonCaption(*command1_, catalogue, "OK");
  const AboutFormLogic logic(catalogue);
  label1_->setText(tool::FromCp932(logic.lines()[0]));
  label3_->setText(tool::FromCp932(logic.lines()[1]));
  label2_->setText(tool::FromCp932(logic.lines()[2]));
  // Plain text format keeps catalogue strings from being read as rich-text markup.
  for (QLabel* label : {label1_, label3_, label2_})
    label->setTextFormat(Qt::PlainText);
  PlaceLabel(*label1_, tool::TwipsRect(840, 240, 3450, 330), true);
  PlaceLabel(*label3_, tool::TwipsRect(720, 960, 2475, 210), false);
  PlaceLabel(*label2_, tool::TwipsRect(240, 1320, 45, 195), false);
  command1_->setGeometry(tool::TwipsRect(4560, 120, 735, 375));
  command1_->setDefault(true);
  // setDefault makes Enter press OK, and OK accepts the dialog.
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace vorlin
