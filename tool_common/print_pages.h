#pragma once
// What the tools' printed listings share besides their lines: the page's
// number among the document's pages, the printable width against which it is
// set, a text cut to its column, and what a print into a file that could not
// be written tells.

#include <cstdint>
#include <string>
#include <string_view>

#include "tool_common/printer.h"

namespace tool {

// "n / m".
std::string PageOfPages(int page, int pages);

// The printable width of the device, in twips.
int32_t PrintableWidthTwips(const DeviceCaps& device);

// The pages that items fill, perPage to a page; a document has one page at least.
int PagesFor(int items, int perPage);

// A text (code page 932) as it fits width twips in the document's font: as
// it stands, or cut after a whole character and marked "…" as the viewer's
// grid shows a cut cell (nothing where not even the mark fits), so that it
// runs over no other.
std::string FitToWidth(PrintDocument& document, std::string_view text, int32_t width);

// The message for a print whose PDF file could not be written, naming the
// file (code page 932 text of its path).
std::string UnwrittenPdfMessage(std::string_view file);

}  // namespace tool
