#pragma once
// The labels of the tools' windows: transparent over a background picture,
// in a colour of their own, at their designed place and grown when their
// text needs more room than the design gives; and the source labels of the
// start windows, which turn red under the pointer and start a flow on a
// click.

#include <QColor>
#include <QObject>
#include <functional>
#include <vector>

class QFont;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace tool {

// The colour of a control's text (its palette's WindowText) while it is
// enabled; disabled, it shows the style's greyed text, as every disabled
// control does.
void SetTextColour(QWidget& widget, const QColor& colour);

// The colour of a button's face (its palette's Button) while it is enabled;
// disabled, it shows the style's face, greyed text on it.
void SetFaceColour(QWidget& button, const QColor& colour);

// Grows the label to its text (wider, taller) where the design gives less
// room: the installation's fonts are not the design's.
void FitLabelToText(QLabel& label);

// A transparent label with plain text at its designed place, grown to its
// text where the design gives less room.
QLabel* TransparentLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& colour, const QRect& place);

// The source labels of a start window: the pointer moving over a label, or
// over the window behind them, is reported to the window's logic, which
// keeps the hover colours; every label then shows the colour the logic
// gives it. A left-button release inside a label clicks it. The labels show
// the pointing hand.
//
// The labels are controls too: Tab reaches each in the order given, the one
// with the focus shows as the pointer shows it (reported as the pointer over
// it), and Return, Enter and space click it. While a label holds the focus,
// the pointer over another label moves the focus there, and the pointer over
// the background takes it away, as it turns every label back: the label
// shown is the one the keys click, and none is when none is shown.
class SourceLabels : public QObject {
 public:
  struct Handlers {
    std::function<void(int)> pointerOver;         // the pointer came over label i
    std::function<void()> pointerOverBackground;  // it moved over the window behind them
    std::function<QColor(int)> colour;            // label i's colour then
    std::function<void(int)> click;               // a left click released over label i
  };

  // Watches the labels and the background widgets (the client area and the
  // picture behind the labels).
  SourceLabels(std::vector<QLabel*> labels, std::vector<QWidget*> background, Handlers handlers,
               QObject* parent);

  // The colours of a window whose logic names the one red label (-1 for
  // none): red for that one, own for every other.
  static std::function<QColor(int)> RedOrOwn(std::function<int()> redSource, QColor own);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool LabelEvent(int index, QEvent* event);
  // The label with the keyboard focus, -1 for none.
  int FocusedLabel() const;
  void ShowColours();

  std::vector<QLabel*> labels_;
  std::vector<QWidget*> background_;
  Handlers handlers_;
  int underPointer_ = -1;  // the label the pointer is over, -1 for none
};

}  // namespace tool
