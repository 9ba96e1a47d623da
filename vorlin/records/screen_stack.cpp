/*
 * Keeps the return stack as one string, newest screen first with "]" between screens. Pushing "B"
 * onto "A" gives "B]A", and popping then returns "B" and leaves "A".
 */
#include "vorlin/records/screen_stack.h"

namespace vorlin {

void ScreenStack::PushScreen(std::string_view screen) {
  if (stack_.empty()) {
    stack_ = screen;
  } else {
    stack_ = std::string(screen) + "]" + stack_;
  }
}

std::string ScreenStack::PopScreenStack() {
  if (stack_.empty() || stack_ == kHomeCard)
    return std::string(kHomeCard);
  const std::size_t separator = stack_.find(']');
  std::string top = stack_.substr(0, separator);
  // A single remaining screen other than StartForm has no separator, so npos erases it all and
  // leaves the stack empty.
  stack_.erase(0, separator == std::string::npos ? std::string::npos : separator + 1);
  return top;
}

void ScreenStack::GoToScreen(std::string_view screen) {
  previousScreen = currentScreen;
  const std::size_t first = screen.find_first_not_of(' ');
  currentScreen =
      first == std::string_view::npos ? std::string() : std::string(screen.substr(first));
  PushPreviousScreen();
}

}  // namespace vorlin
