// A control's focus taken for a while (a menu, a popup, another window) is no
// move of the user's; a combo box's list that drops down takes it into a
// control of its own with no particular reason, and is no move either.
#include "tool_common/qt/focus_reason.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

// What IsUserFocusMove says of each focus event of the control watched.
class FocusMoves : public QObject {
 public:
  explicit FocusMoves(QWidget& watched) { watched.installEventFilter(this); }

  std::vector<bool> in, out;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn)
      in.push_back(IsUserFocusMove(*static_cast<QFocusEvent*>(event)));
    else if (event->type() == QEvent::FocusOut)
      out.push_back(IsUserFocusMove(*static_cast<QFocusEvent*>(event)));
    return false;
  }
};

TEST(FocusReason, AComboBoxsListDroppingDownIsNoMoveAndTabIsOne) {
  QWidget window;
  auto* combo = new QComboBox(&window);
  combo->addItems({QStringLiteral("通常"), QStringLiteral("単品販売")});
  auto* box = new QLineEdit(&window);
  box->move(0, 40);
  window.show();
  ASSERT_TRUE(testing::MakeActive(window));
  combo->setFocus(Qt::TabFocusReason);
  FocusMoves moves(*combo);

  ASSERT_TRUE(testing::TypeKey(Qt::Key_Down, Qt::AltModifier));
  ASSERT_TRUE(QApplication::activePopupWidget()) << "the list dropped down";
  ASSERT_FALSE(moves.out.empty());
  EXPECT_EQ(moves.out, std::vector<bool>(moves.out.size(), false));
  ASSERT_TRUE(testing::TypeKey(Qt::Key_Escape));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_FALSE(moves.in.empty()) << "the focus came back";
  EXPECT_EQ(moves.in, std::vector<bool>(moves.in.size(), false));

  ASSERT_TRUE(testing::MakeActive(window));
  moves.in.clear();
  moves.out.clear();
  ASSERT_TRUE(testing::TypeKey(Qt::Key_Tab));
  ASSERT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(moves.out, std::vector<bool>{true});
}

}  // namespace
}  // namespace tool
