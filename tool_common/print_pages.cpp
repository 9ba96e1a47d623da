#include "tool_common/print_pages.h"

#include <algorithm>
#include <cmath>

namespace tool {

std::string PageOfPages(int page, int pages) {
  return std::to_string(page) + " / " + std::to_string(pages);
}

int32_t PrintableWidthTwips(const DeviceCaps& device) {
  if (device.dotsPerInchX <= 0)
    return 0;
  return static_cast<int32_t>(std::lround(device.printableWidth * 1440.0 / device.dotsPerInchX));
}

int PagesFor(int items, int perPage) {
  if (items <= 0)
    return 1;
  const int each = std::max(1, perPage);
  return (items - 1) / each + 1;
}

}  // namespace tool
