/*
 * Creates a screen frame's title, the grey rule under it and the "Apply", ">>" and "<<" buttons on
 * a client widget, with their fonts and catalogue captions. Construction sets no positions: Place
 * must be called with a ScreenFrame to set the title text and to put each control where the frame
 * says. StyleButton and StyleTitleRule are static, so that other forms can give their own buttons
 * and rules the same look.
 */
#include "vorlin/screens/frame_controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace vorlin {

namespace {

using tool::DesignFace;
using tool::DesignFont;
using tool::TwipsRect;

// The system colour of an inactive title bar, under which the titles' rule is drawn.
const QColor kInactiveTitleBar(0x80, 0x80, 0x80);

}  // namespace

FrameControls::FrameControls(QWidget& client, const tool::TextCatalogue& catalogue)
    : title_(new QLabel(QStringLiteral("Title"), &client)),
      rule_(new QFrame(&client)),
      apply_(new QPushButton(QStringLiteral("Apply"), &client)),
      next_(new QPushButton(QStringLiteral(">>"), &client)),
      back_(new QPushButton(QStringLiteral("<<"), &client)) {
  // The title is 14.25 point bold; plain text format means a title is never read as rich text.
  title_->setFont(DesignFont(DesignFace::kProportionalGothic, 14.25, true));
  title_->setTextFormat(Qt::PlainText);
  StyleTitleRule(*rule_);
  for (QPushButton* button : {apply_, next_, back_})
    StyleButton(*button);
  tool::SetButtonCaption(*apply_, catalogue, "Apply");
  tool::SetButtonCaption(*next_, catalogue, "Next");
  tool::SetButtonCaption(*back_, catalogue, "Prev");
}

void FrameControls::Place(const ScreenFrame& frame) {
  title_->setText(tool::FromCp932(frame.title));
  // The twips rectangle gives only the position and width; the height comes from the label's size
  // hint, and a negative width is clamped to 0.
  const QRect title = TwipsRect(kLabelLeft, kTitleTop, frame.titleWidth, 0);
  title_->setGeometry(title.x(), title.y(), std::max(title.width(), 0),
                      title_->sizeHint().height());
  const QRect rule = TwipsRect(kLabelLeft, kLineTop, frame.lineRight - kLabelLeft, 0);
  // The rule is 5 px tall and starts 2 px above the design line, so it straddles that line.
  rule_->setGeometry(rule.x(), rule.y() - 2, std::max(rule.width(), 0), 5);
  // The buttons are only moved here; StyleButton has already sized them.
  apply_->move(TwipsRect(frame.buttonLeft, frame.applyTop, 0, 0).topLeft());
  next_->move(TwipsRect(frame.buttonLeft, frame.nextTop, 0, 0).topLeft());
  back_->move(TwipsRect(frame.buttonLeft, frame.backTop, 0, 0).topLeft());
}

void FrameControls::StyleButton(QPushButton& button) {
  button.setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  button.resize(tool::TwipsSize(kButtonWidth, kButtonHeight));
  // With auto-default off, focus on one of these buttons does not make it the button that Enter
  // presses.
  button.setAutoDefault(false);
}

void FrameControls::StyleTitleRule(QFrame& rule) {
  // A plain QFrame paints the Window colour only when it fills its own background.
  rule.setAutoFillBackground(true);
  QPalette colours = rule.palette();
  colours.setColor(QPalette::Window, kInactiveTitleBar);
  rule.setPalette(colours);
}

}  // namespace vorlin
