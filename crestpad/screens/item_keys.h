#pragma once
// Qt's keys and focus moves as the item handling takes them, for the editor
// and the zoom views.

#include <QEvent>
#include <QObject>
#include <Qt>
#include <functional>

class QWidget;

namespace crestpad {

// The arrow keys' codes (37 to 40); 0 for any other key.
int ItemKeyCode(int qtKey);
// Shift 1, Ctrl 2, Alt 4, added up.
int ItemShiftState(Qt::KeyboardModifiers modifiers);

// Calls nudge(keyCode, shiftState) once for every key pressed in the window:
// installed on the window and each of its controls, it takes a key where it
// was sent, not where it travels up to.
class ItemKeyFilter : public QObject {
 public:
  template <typename Nudge>
  ItemKeyFilter(QObject* parent, Nudge nudge) : QObject(parent), nudge_(std::move(nudge)) {}
  // Installs the filter on the window and every widget in it.
  void InstallOn(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int, int)> nudge_;
};

}  // namespace crestpad
