#pragma once
// What the tools' printed listings put on every page besides their lines: the
// page's number among the document's pages, and the printable width against
// which it is set.

#include <cstdint>
#include <string>

#include "tool_common/printer.h"

namespace tool {

// "n / m".
std::string PageOfPages(int page, int pages);

// The printable width of the device, in twips.
int32_t PrintableWidthTwips(const DeviceCaps& device);

// The pages that items fill, perPage to a page; a document has one page at least.
int PagesFor(int items, int perPage);

}  // namespace tool
