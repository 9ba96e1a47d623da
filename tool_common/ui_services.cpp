/*
 * Maps each button set to the answers it can give and to the answer of a box closed without a
 * button. Questions are routed through the single virtual ShowMessage, so a fake need not override
 * Ask.
 */
#include "tool_common/ui_services.h"

namespace tool {

bool Offers(MessageButtons buttons, Answer answer) {
  switch (buttons) {
    case MessageButtons::kOk:
      return answer == Answer::kOk;
    case MessageButtons::kOkCancel:
      return answer == Answer::kOk || answer == Answer::kCancel;
    case MessageButtons::kYesNo:
      return answer == Answer::kYes || answer == Answer::kNo;
    case MessageButtons::kYesNoCancel:
      return answer == Answer::kYes || answer == Answer::kNo || answer == Answer::kCancel;
  }
  // Reached only for a value outside the four enumerators, which no box offers.
  return false;
}

Answer AnswerOnClose(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOk:
      return Answer::kOk;
    case MessageButtons::kYesNo:
      return Answer::kNo;
    case MessageButtons::kOkCancel:
    case MessageButtons::kYesNoCancel:
      break;
  }
  return Answer::kCancel;
}

Answer UiServices::Ask(std::string text, std::string title, MessageButtons buttons) {
  return ShowMessage({std::move(text), std::move(title), buttons, MessageIcon::kQuestion});
}

}  // namespace tool
