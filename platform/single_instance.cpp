/*
 * Claims a program's named mutex with a try-lock and hands back a guard that owns it.
 */
#include "platform/single_instance.h"

namespace platform {

std::string InstanceMutexName(std::string_view baseName) {
  return "Global\\" + std::string(baseName);
}

std::unique_ptr<SingleInstance> SingleInstance::Claim(std::string_view mutexName) {
  auto mutex = NamedMutex::Open(mutexName);
  // A mutex that cannot be opened and one already held both end in null.
  if (!mutex || !mutex->try_lock())
    return nullptr;
  return std::make_unique<SingleInstance>(std::move(mutex));
}

}  // namespace platform
