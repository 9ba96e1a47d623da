#pragma once
// The screens to return to when an editor is left, newest first, and the
// screen being shown. "StartForm" stands for the home card and is never popped.

#include <string>
#include <string_view>

namespace vorlin {

inline constexpr std::string_view kHomeCard = "StartForm";

class ScreenStack {
 public:
  void ClearScreenStack() { stack_.clear(); }
  void PushScreen(std::string_view screen);
  // The newest screen, removed; "StartForm" stays when it is the last one. An
  // empty stack also gives "StartForm".
  std::string PopScreenStack();
  std::string PopScreen() { return PopScreenStack(); }
  // PreviousScreen := CurrentScreen; CurrentScreen := screen without leading
  // blanks; then PreviousScreen is pushed.
  void GoToScreen(std::string_view screen);
  void PushPreviousScreen() { PushScreen(previousScreen); }

  // The joined stack, "]" between the screens.
  const std::string& text() const { return stack_; }

  std::string currentScreen;
  std::string previousScreen;

 private:
  std::string stack_;
};

}  // namespace vorlin
