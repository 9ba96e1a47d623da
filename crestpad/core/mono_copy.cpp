#include "crestpad/core/mono_copy.h"

#include <string>

#include "rasterly/rasterly.h"
#include "tool_common/tool_paths.h"

namespace crestpad {

bool WriteOneBitCopy(const std::filesystem::path& picture, const std::filesystem::path& copy) {
  const std::string from = tool::NarrowPath(picture);
  const std::string to = tool::NarrowPath(copy);
  return CopyMonoBitmap(from.c_str(), to.c_str()) == 0;
}

}  // namespace crestpad
