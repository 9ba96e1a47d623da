#pragma once
// The labels of the tools' start windows and viewers: transparent over a
// background picture, in a colour of their own, at their designed place and
// widened when their text needs more room than the design gives.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class QLabel;
class QWidget;

namespace tool {

// The colour of a control's text (its palette's WindowText).
void SetTextColour(QWidget& widget, const QColor& colour);

// A transparent label with plain text at its designed place, grown to its
// text where the design gives less room.
QLabel* TransparentLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& colour, const QRect& place);

// Grows the label to its text (wider, taller) where the design gives less
// room: the installation's fonts are not the design's.
void FitLabelToText(QLabel& label);

// The clickable labels of a start window (its sources): the pointer moving
// over a label reports the label's index, a left-button release inside it
// clicks it. The labels show the pointing hand.
class ChoiceLabels : public QObject {
 public:
  ChoiceLabels(std::span<QLabel* const> labels, std::function<void(int)> pointerOver,
               std::function<void(int)> click, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QLabel*> labels_;
  std::function<void(int)> pointerOver_;
  std::function<void(int)> click_;
};

}  // namespace tool
