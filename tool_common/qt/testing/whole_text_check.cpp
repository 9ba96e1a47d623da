/*
 * Finds controls whose text does not fit the room the control gives it. ClippedTexts visits the
 * window and each control visible in it. CheckControl sends labels to CheckLabel and buttons to
 * CheckButton, which measure the text with the control's font and compare the result with the
 * contents room. Each overflow adds a line made by Describe. ShownText and ShownToolTip give the
 * plain text that markup rendering leaves.
 */
#include "tool_common/qt/testing/whole_text_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <climits>

namespace tool::testing {
namespace {

// Room a text needs: mnemonics ("&") take none, line breaks start new lines.
QSize TextSize(const QFontMetrics& metrics, const QString& text) {
  // TextShowMnemonic measures "&" as an underline, not a character, e.g. "&Open" measures as
  // "Open".
  return metrics.size(Qt::TextShowMnemonic, text);
}

std::string Describe(const QWidget& control, const QString& text, QSize need, QSize room) {
  // A line reads e.g. QPushButton "ok" text "&OK": needs 40x16, has 30x16.
  return QStringLiteral("%1 \"%2\" text \"%3\": needs %4x%5, has %6x%7")
      .arg(QString::fromLatin1(control.metaObject()->className()), control.objectName(), text)
      .arg(need.width())
      .arg(need.height())
      .arg(room.width())
      .arg(room.height())
      .toStdString();
}

void CheckLabel(const QLabel& label, std::vector<std::string>& clipped) {
  const QString text = label.text();
  // Rich text is skipped because its tags would be measured as characters; AutoText counts as rich
  // when mightBeRichText says so.
  if (text.isEmpty() || label.textFormat() == Qt::RichText ||
      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
    return;
  const QFontMetrics metrics(label.font());
  QRect room = label.contentsRect();
  const int margin = label.margin();
  room.adjust(margin, margin, -margin, -margin);
  // Only a positive indent takes pixels, and only off the left edge.
  if (label.indent() > 0)
    room.adjust(label.indent(), 0, 0, 0);
  QSize need;
  if (label.wordWrap()) {
    // Broken at word boundaries within the width; what does not fit below is lost.
    need = metrics
               .boundingRect(QRect(0, 0, room.width(), INT_MAX),
                             Qt::TextWordWrap | Qt::TextShowMnemonic, text)
               .size();
  } else {
    need = TextSize(metrics, text);
  }
  // A shortfall in either width or height counts; with word wrap it shows mostly as height.
  if (need.width() > room.width() || need.height() > room.height())
    clipped.push_back(Describe(label, text, need, room.size()));
}

void CheckButton(const QAbstractButton& button, std::vector<std::string>& clipped) {
  const QString text = button.text();
  if (text.isEmpty())
    return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = text;
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  // Push buttons are the default; other QAbstractButton kinds, such as tool buttons, return before
  // any measuring.
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button))
    contents = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<const QRadioButton*>(&button))
    contents = QStyle::SE_RadioButtonContents;
  else if (!qobject_cast<const QPushButton*>(&button))
    return;
  QRect room = button.style()->subElementRect(contents, &option, &button);
  // A push button's icon takes its width plus 4 pixels from the contents room; check and radio
  // rooms are used as the style gives them.
  if (!button.icon().isNull() && contents == QStyle::SE_PushButtonContents)
    room.setWidth(room.width() - button.iconSize().width() - 4);
  const QSize need = TextSize(QFontMetrics(button.font()), text);
  if (need.width() > room.width() || need.height() > room.height())
    clipped.push_back(Describe(button, text, need, room.size()));
}

void CheckControl(QWidget& control, std::vector<std::string>& clipped) {
  // Polishing each control before it is measured is why control is taken non-const, though the
  // checks only read.
  control.ensurePolished();
  if (const auto* label = qobject_cast<const QLabel*>(&control))
    CheckLabel(*label, clipped);
  else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    CheckButton(*button, clipped);
}

}  // namespace

QString ShownText(const QLabel& label) {
  const QString text = label.text();
  const bool markup = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
  // Markup goes through QTextDocumentFragment, so the tags vanish and entities are decoded, e.g.
  // "<S>x</S>" yields "x".
  return markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString ShownToolTip(const QWidget& widget) {
  const QString text = widget.toolTip();
  // Unlike ShownText, only mightBeRichText decides here, since a tool tip has no text format
  // setting.
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

std::vector<std::string> ClippedTexts(QWidget& window) {
  window.ensurePolished();
  std::vector<std::string> clipped;
  CheckControl(window, clipped);
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // isVisibleTo judges visibility relative to the window, so an unshown window's children are
    // still checked while hidden ones are skipped.
    if (control->isVisibleTo(&window))
      CheckControl(*control, clipped);
  }
  return clipped;
}

}  // namespace tool::testing
