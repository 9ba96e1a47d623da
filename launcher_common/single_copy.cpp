/*
 * Shows the refusal when the single-instance claim yields null, and hands back whatever the claim
 * gave.
 */
#include "launcher_common/single_copy.h"

namespace launcher {

std::unique_ptr<platform::SingleInstance> ClaimSingleCopy(std::string_view mutexName,
                                                          const tool::MessageBox& refusal,
                                                          tool::UiServices& ui) {
  auto claimed = platform::SingleInstance::Claim(mutexName);
  if (!claimed)
    ui.ShowMessage(refusal);
  return claimed;
}

}  // namespace launcher
