/*
 * Lets a row of picture buttons pass the focus among themselves, wrapping at both ends. Each
 * button also takes the focus from the pointer, and the Tab order follows the same row.
 */
#include "launcher_common/qt/focus_in_turn.h"

#include "tool_common/qt/tab_order.h"

namespace launcher {

void TakeTheFocusInTurn(const std::vector<tool::PictureButton*>& buttons) {
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    tool::PictureButton* button = buttons[static_cast<std::size_t>(i)];
    button->setFocusPolicy(Qt::StrongFocus);
    button->SetFocusFollowsPointer();
    button->SetOnMoveKey([buttons, count, i](int key) {
      const bool forward = key == Qt::Key_Tab || key == Qt::Key_Right || key == Qt::Key_Down;
      // Any key other than Tab, Right or Down moves backward. Adding count − 1 instead of
      // subtracting 1 keeps the remainder non-negative: with 3 buttons, going back from 0 gives (0
      // + 2) % 3 = 2.
      const std::ptrdiff_t next = (i + (forward ? 1 : count - 1)) % count;
      buttons[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason
                                                                : Qt::BacktabFocusReason);
    });
  }
  tool::ChainTabOrder(std::vector<QWidget*>(buttons.begin(), buttons.end()));
}

}  // namespace launcher
