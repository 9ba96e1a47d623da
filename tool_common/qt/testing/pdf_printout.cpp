/*
 * Sends prints to print.pdf in a temporary folder while it lives; Pages is empty when no readable
 * PDF is there.
 */
#include "tool_common/qt/testing/pdf_printout.h"

#include "tool_common/qt/qt_printer.h"
#include "tool_common/testing/pdf_text.h"

namespace tool::testing {

PdfPrintout::PdfPrintout()
    : file_(folder_ / "print.pdf"), variable_(kPrintPdfVariable, file_.string()) {}

std::vector<std::string> PdfPrintout::Pages() const {
  return PdfPages(file_).value_or(std::vector<std::string>{});
}

}  // namespace tool::testing
