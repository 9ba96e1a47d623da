#pragma once
// The source labels of the tools' first windows: large transparent captions,
// one per place the data can come from, that turn red under the pointer and
// start their flow on a click. The window's logic knows which label is red;
// this reports the pointer and the clicks to it and shows the red label.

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

void SetTextColour(QWidget& widget, const QColor& colour);

// A label without a background of its own at its designed place.
QLabel* TransparentLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& colour, const QRect& place);

class SourceLabels : public QObject {
 public:
  struct Handlers {
    std::function<void(int)> pointerOver;         // the pointer came over label i
    std::function<void()> pointerOverBackground;  // it moved over the window itself
    std::function<int()> redSource;               // the label to show red then, -1 none
    std::function<void(int)> click;               // a left click released over label i
  };

  // Watches the labels and the background widgets (the client area and the
  // picture behind the labels). The labels' present colour is their own.
  SourceLabels(std::vector<QLabel*> labels, std::vector<QWidget*> background, Handlers handlers,
               QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The red label red, every other one in its own colour.
  void ShowRed();

  std::vector<QLabel*> labels_;
  std::vector<QWidget*> background_;
  Handlers handlers_;
  QColor ownColour_;
};

}  // namespace tool
