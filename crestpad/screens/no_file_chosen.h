#pragma once
// The refusal of the send window and the saved-logo list when no logo is chosen.

#include "tool_common/ui_services.h"

namespace crestpad {

// "ファイルが選択されていません。" titled "エラー", exclamation icon.
void ShowNoFileChosen(tool::UiServices& ui);

}  // namespace crestpad
