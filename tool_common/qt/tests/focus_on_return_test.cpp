// A main window shown again on the way back, built anew as the tools build
// it, gives the focus back to the control the user left it by: not when it
// is opened on the way on, nor where that control cannot take it or the
// window puts its focus itself.
#include "tool_common/qt/focus_on_return.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/main_form.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/idle_host.h"
#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

// What a window does as it is built, before it shows.
using Building = std::function<void(std::array<QPushButton*, 3>&)>;

// A window of three buttons, one kind of window for each Kind.
template <char Kind>
class Buttons : public MainForm {
 public:
  Buttons(MainFormHost& host, const Building& building) : MainForm(host) {
    for (int i = 0; i < 3; ++i) {
      buttons[i] = new QPushButton(QString("%1%2").arg(Kind).arg(i), client());
      buttons[i]->setGeometry(20 + 100 * i, 20, 90, 30);
    }
    if (building)
      building(buttons);
    FitClient(QSize(320, 70));
  }

  std::array<QPushButton*, 3> buttons{};
};

class FocusOnReturnTest : public ::testing::Test {
 protected:
  FocusOnReturnTest() { ShowTheFocusAlways(); }
  ~FocusOnReturnTest() override {
    windows_.End();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <char Kind>
  void Show(const Building& building = {}) {
    const auto build = [this, building] {
      return std::make_unique<Buttons<Kind>>(host_, building);
    };
    if (windows_.current())
      windows_.HandOver(build);
    else
      windows_.Start(build());
  }
  // The shown window's button that the user leaves it by, the focus put
  // there.
  template <char Kind>
  bool Focus(int button) {
    auto* window = dynamic_cast<Buttons<Kind>*>(windows_.current());
    return window && tool::testing::MakeActive(*window) &&
           tool::testing::TabTo(*window->buttons[button]);
  }
  // Which of the shown window's buttons has the focus once it is active:
  // -1 for none of them.
  template <char Kind>
  int Focused() {
    auto* window = dynamic_cast<Buttons<Kind>*>(windows_.current());
    if (!window || !tool::testing::MakeActive(*window))
      return -1;
    for (int i = 0; i < 3; ++i) {
      if (window->buttons[i] && window->buttons[i]->hasFocus())
        return tool::testing::FocusDrawn(*window->buttons[i]) ? i : -2;
    }
    return -1;
  }

  testing::IdleHost host_;
  MainWindowSwitch windows_;
};

TEST_F(FocusOnReturnTest, AWindowShownAgainOnTheWayBackFocusesTheControlItWasLeftBy) {
  Show<'A'>();
  EXPECT_EQ(Focused<'A'>(), 0) << "first shown, on its first control";
  ASSERT_TRUE(Focus<'A'>(2));
  Show<'B'>();
  EXPECT_EQ(Focused<'B'>(), 0);
  ASSERT_TRUE(Focus<'B'>(1));
  Show<'A'>();
  EXPECT_EQ(Focused<'A'>(), 2) << "back from the window it was left for";

  // On the way on again B shows afresh, though it was left by its second
  // button before; back two windows, each has its focus where it was left.
  Show<'B'>();
  EXPECT_EQ(Focused<'B'>(), 0);
  ASSERT_TRUE(Focus<'B'>(1));
  Show<'C'>();
  ASSERT_TRUE(Focus<'C'>(2));
  Show<'B'>();
  EXPECT_EQ(Focused<'B'>(), 1);
  Show<'A'>();
  EXPECT_EQ(Focused<'A'>(), 2);

  // A reached by another way than back from the window it was left for.
  ASSERT_TRUE(Focus<'A'>(1));
  Show<'B'>();
  Show<'C'>();
  Show<'A'>();
  EXPECT_EQ(Focused<'A'>(), 0);
}

TEST_F(FocusOnReturnTest, AControlThatCannotTakeTheFocusOrAWindowsOwnChoiceLeavesItsFocus) {
  struct Case {
    const char* what;
    Building building;
    int focused;
  };
  const Case cases[] = {
      {"the control disabled", [](auto& buttons) { buttons[1]->setEnabled(false); }, 0},
      {"the control hidden", [](auto& buttons) { buttons[1]->hide(); }, 0},
      {"the focus put by the window", [](auto& buttons) { buttons[2]->setFocus(); }, 2},
      // The second control's place among the controls is the third's now.
      {"the window built otherwise",
       [](auto& buttons) {
         delete buttons[0];
         buttons[0] = nullptr;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show<'A'>();
    ASSERT_TRUE(Focus<'A'>(1));
    Show<'B'>();
    Show<'A'>(c.building);
    EXPECT_EQ(Focused<'A'>(), c.focused);
  }
}

}  // namespace
}  // namespace tool
