#pragma once
// The text that the picture menu passes as a tool's whole argument list. A tool
// started with anything else refuses to run. It only keeps the tools from being
// started by hand; it is no secret.

#include <string_view>

namespace tool {

inline constexpr std::string_view kLaunchToken = "QM910K7RLNCH4";

}  // namespace tool
