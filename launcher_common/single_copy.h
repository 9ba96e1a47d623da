#pragma once
// The launchers' guard against a second copy of themselves.

#include <memory>
#include <string_view>

#include "platform/single_instance.h"
#include "tool_common/ui_services.h"

namespace launcher {

// Claims the named mutex for this process. When another copy holds it (or it
// cannot be made), shows refusal and gives null: the program must end.
std::unique_ptr<platform::SingleInstance> ClaimSingleCopy(std::string_view mutexName,
                                                          const tool::MessageBox& refusal,
                                                          tool::UiServices& ui);

}  // namespace launcher
