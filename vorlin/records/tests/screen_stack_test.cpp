#include "vorlin/records/screen_stack.h"

#include <gtest/gtest.h>

namespace vorlin {
namespace {

TEST(ScreenStack, PopsNewestFirstAndNeverPopsTheHomeCard) {
  ScreenStack stack;
  stack.PushScreen("x");
  stack.ClearScreenStack();
  stack.PushScreen(kHomeCard);
  stack.PushScreen("a");
  stack.PushScreen("b");
  EXPECT_EQ(stack.text(), "b]a]StartForm");
  EXPECT_EQ(stack.PopScreen(), "b");
  EXPECT_EQ(stack.PopScreen(), "a");
  EXPECT_EQ(stack.PopScreen(), "StartForm");
  EXPECT_EQ(stack.PopScreen(), "StartForm");
  EXPECT_EQ(stack.text(), "StartForm");
  stack.ClearScreenStack();
  EXPECT_EQ(stack.PopScreenStack(), "StartForm");  // an empty stack leads home
}

TEST(ScreenStack, GoingToAScreenPushesTheOneShownBefore) {
  ScreenStack stack;
  // As the home card opens a screen: "StartForm" ends up on the stack twice.
  stack.currentScreen = std::string(kHomeCard);
  stack.ClearScreenStack();
  stack.PushScreen(kHomeCard);
  stack.GoToScreen("  PLU List");
  EXPECT_EQ(stack.currentScreen, "PLU List");
  EXPECT_EQ(stack.previousScreen, "StartForm");
  EXPECT_EQ(stack.text(), "StartForm]StartForm");

  // The record list opens a row's screen.
  stack.GoToScreen("PLU Detail");
  EXPECT_EQ(stack.previousScreen, "PLU List");
  EXPECT_EQ(stack.text(), "PLU List]StartForm]StartForm");
  EXPECT_EQ(stack.PopScreen(), "PLU List");
  EXPECT_EQ(stack.PopScreen(), "StartForm");
  EXPECT_EQ(stack.PopScreen(), "StartForm");
}

}  // namespace
}  // namespace vorlin
