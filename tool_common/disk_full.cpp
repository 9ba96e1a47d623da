/*
 * Tells a full disk or a used-up quota apart from other write errors.
 */
#include "tool_common/disk_full.h"

#include <cerrno>

namespace tool {

bool IsDiskFull(const std::error_code& error) {
  // Both tests compare through error conditions, so a system-category code with the same errno
  // value matches too.
  return error == std::errc::no_space_on_device ||
         error == std::error_condition(EDQUOT, std::generic_category());
}

std::string WriteFailureReason(const std::error_code& error) {
  return IsDiskFull(error) ? "ディスクに空きがありません" : error.message();
}

}  // namespace tool
