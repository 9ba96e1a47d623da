/*
 * Reads the time scale from the environment and scales the fixed times. An unset, empty, partly
 * numeric, infinite or non-positive value falls back to 1.
 */
#include "portwire/api/timing.h"

#include <cmath>
#include <cstdlib>

namespace portwire {

Timing Timing::FromEnvironment() {
  const char* text = std::getenv("QRM910_PW_TIMEOUT_SCALE");
  if (!text || !*text)
    return Timing();
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  if (*end != '\0' || !std::isfinite(scale) || scale <= 0)
    return Timing();
  return Timing(scale);
}

std::chrono::milliseconds Timing::Fixed(int ms) const {
  const double scaled = std::round(ms * scale_);
  // With a scale of 0.001, 200 ms rounds to 0 and is raised to 1 ms.
  return std::chrono::milliseconds(scaled < 1 ? 1 : static_cast<long long>(scaled));
}

}  // namespace portwire
