/*
 * Keeps each choice's current colour and the colour it had before it turned red, so at most one
 * choice is red at a time.
 */
#include "crestpad/screens/open_form_logic.h"

namespace crestpad {

void OpenFormLogic::PointerOverChoice(int choice) {
  if (choice < 0 || choice >= kChoiceCount || colours_[choice] == kHoverColour)
    return;
  for (int other = 0; other < kChoiceCount; ++other) {
    if (other != choice && colours_[other] == kHoverColour)
      colours_[other] = saved_[other];
  }
  saved_[choice] = colours_[choice];
  colours_[choice] = kHoverColour;
}

void OpenFormLogic::PointerOverBackground() {
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    if (colours_[choice] == kHoverColour)
      colours_[choice] = saved_[choice];
  }
}

void OpenFormLogic::Choose(int choice) {
  if (choice < 0 || choice >= kChoiceCount)
    return;
  // For example, choice 3 is odd, so it sets the receipt type, and it is not below 2, so it hands
  // over to the send window.
  navigator_.session().SetLogoType(choice % 2 == 0 ? LogoType::kStoreName : LogoType::kReceipt);
  navigator_.HandOver(choice < 2 ? MainWindow::kEditor : MainWindow::kSend);
}

}  // namespace crestpad
