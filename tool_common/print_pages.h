#pragma once
// What the tools' printed listings share besides their lines: the page's
// number among the document's pages, the printable width against which it is
// set, a text cut to its column, and what a print that did not come out
// tells: a PDF file that could not be written as a failed store is told.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_failure.h"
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

// The message for a print whose PDF file could not be written: its own line,
// then the file and why, each on a line of its own (code page 932 texts; a
// reason not known is left out).
std::string UnwrittenPdfMessage(std::string_view file, std::string_view reason);
// The same for what a document met (failure_words.h's reasons; a full disk
// as 「ディスクに空きがありません」).
std::string UnwrittenPdfMessage(const platform::FileFailure& failure);

// What a print that did not come out tells: for a printer, printerRefused;
// for a PDF file, why its document could not write it (or its start could
// not open it), UnwrittenPdfMessage.
std::string PrintFailureMessage(const DocumentStart& start, std::string printerRefused);

}  // namespace tool
