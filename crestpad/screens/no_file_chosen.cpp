/*
 * Puts up the fixed warning box, with only an OK button, for when no logo is chosen.
 */
#include "crestpad/screens/no_file_chosen.h"

#include "tool_common/fixed_text.h"

namespace crestpad {

void ShowNoFileChosen(tool::UiServices& ui) {
  ui.ShowMessage({tool::FixedText("ファイルが選択されていません。"), tool::FixedText("エラー"),
                  tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
}

}  // namespace crestpad
