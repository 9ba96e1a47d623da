/*
 * Two list helpers. HighlightWatch, owned by the list it watches, calls the chooser on every
 * selection change and once more for a click on the entry that was already selected when pressed.
 * KeyboardHighlightsCurrentRow selects the current row when focus arrives other than by the mouse,
 * and after navigation keys.
 */
#include "crestpad/screens/highlighted_entry.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace crestpad {

namespace {

class HighlightWatch : public QObject {
 public:
  HighlightWatch(QListWidget& list, std::function<void(int)> choose)
      : QObject(&list), list_(list), choose_(std::move(choose)) {
    list.viewport()->installEventFilter(this);
    connect(&list, &QListWidget::itemSelectionChanged, this, [this] { choose_(Highlighted()); });
    // A press on another entry highlights it, which has chosen it already.
    connect(&list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      const int row = list_.row(item);
      // highlightedAtPress_ is taken before the press changes the selection. A click that changed
      // it, already reported by itemSelectionChanged, is therefore not reported twice.
      if (row == highlightedAtPress_ && item->isSelected())
        choose_(row);
    });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress)
      highlightedAtPress_ = Highlighted();
    // Returning false lets the list handle the press as usual.
    return false;
  }

 private:
  int Highlighted() const {
    const QList<QListWidgetItem*> items = list_.selectedItems();
    return items.isEmpty() ? -1 : list_.row(items.front());
  }

  QListWidget& list_;
  std::function<void(int)> choose_;
  int highlightedAtPress_ = -1;
};

}  // namespace

void ActOnHighlightedEntry(QListWidget& list, std::function<void(int row)> choose) {
  // Parented to the list, the watcher lives and dies with it.
  new HighlightWatch(list, std::move(choose));  // owned by the list
}

void KeyboardHighlightsCurrentRow::HighlightCurrentRow() {
  if (QListWidgetItem* current = currentItem(); current && !current->isSelected())
    current->setSelected(true);
}

void KeyboardHighlightsCurrentRow::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // A click highlights the entry it is on, or none.
  if (event->reason() != Qt::MouseFocusReason)
    HighlightCurrentRow();
}

void KeyboardHighlightsCurrentRow::keyPressEvent(QKeyEvent* event) {
  // The base class moves the current row first, so selecting it afterwards also covers keys that
  // left it where it was.
  QListWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      HighlightCurrentRow();
      break;
    default:
      break;
  }
}

}  // namespace crestpad
