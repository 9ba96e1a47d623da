#pragma once
// OpenForm, the start screen: two ways to create a logo (store-name, receipt)
// and two to send one, the help picture and the back button. The choice sets
// the logo type and hands over to the editor or the send window; the back
// button and the close box end the program. This is the window's logic; the
// widget (open_form.h) only shows it.

#include <array>
#include <cstdint>

#include "crestpad/screens/navigator.h"

namespace crestpad {

inline constexpr int kChoiceCount = 4;
// Colours as 0xRRGGBB: the choices' dark grey, and red under the pointer.
inline constexpr uint32_t kChoiceColour = 0x404040;
inline constexpr uint32_t kHoverColour = 0xFF0000;

class OpenFormLogic {
 public:
  explicit OpenFormLogic(Navigator& navigator) : navigator_(navigator) {}

  // The fore colour of choice i (ComLabel (i)).
  uint32_t choiceColour(int choice) const { return colours_.at(choice); }
  // The pointer moves over choice i: it turns red, any other red choice gets
  // back its remembered colour. Over a choice that is red already nothing changes.
  void PointerOverChoice(int choice);
  // The pointer moves over the window or its background picture: every red
  // choice gets back its remembered colour.
  void PointerOverBackground();

  // A click on choice i: 0 and 1 create a store-name or receipt logo in the
  // editor, 2 and 3 send one. The logo type is set and the window hands over.
  void Choose(int choice);
  // "戻る" and the close box: the program ends.
  void Back() { navigator_.EndProgram(); }
  void Help() { navigator_.ShowHelpFile(); }

 private:
  Navigator& navigator_;
  std::array<uint32_t, kChoiceCount> colours_{kChoiceColour, kChoiceColour, kChoiceColour,
                                              kChoiceColour};
  // SavedLabelColors: each choice's colour before it turned red.
  std::array<uint32_t, kChoiceCount> saved_{kChoiceColour, kChoiceColour, kChoiceColour,
                                            kChoiceColour};
};

}  // namespace crestpad
