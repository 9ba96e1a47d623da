/*
 * Pairs each control with the next through setTabOrder; fewer than two controls change nothing.
 */
#include "tool_common/qt/tab_order.h"

#include <QWidget>

namespace tool {

void ChainTabOrder(std::span<QWidget* const> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous)
      QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace tool
