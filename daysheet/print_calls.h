#pragma once
// The work of the exports on the printer seam, so that tests can run it on a
// fake printer: the handles that the caller owns, the default printer, the
// set-up dialog and the printing of the report.

#include <memory>
#include <string>

#include "daysheet/daysheet.h"
#include "platform/file_failure.h"
#include "tool_common/printer.h"

// A device context: a printer object of its own, fixed when it was made.
struct DaysheetDC {
  std::unique_ptr<tool::Printer> printer;
  // The file the last report was printed into or failed to be (code page
  // 932); empty for a printer.
  std::string file;
  // Why the last report's PDF file could not be written; none when it was,
  // or for a printer.
  platform::FileFailure failure;
  // Where the last report was refused for paper too small: the paper that
  // would hold it; empty when none would, or it was not refused so.
  std::string paper;
};

// A device mode: the printer object whose choice the set-up dialog changes.
struct DaysheetDevMode {
  std::unique_ptr<tool::Printer> printer;
};

namespace daysheet {

// GetDefPrinterDC with the default printer given (null: none).
DaysheetDC* OpenDefaultPrinter(std::unique_ptr<tool::Printer> defaultPrinter,
                               DaysheetDevMode** devModeOut, char* deviceName);
// GetConfPrinterDC.
DaysheetDC* SetUpPrinter(DaysheetDevMode* devMode, char* deviceName);
// PrintNippo.
int32_t PrintDailyReport(DaysheetDC* printerDc, const char* readingFolder);
// GetNippoFile.
int32_t CopyReportFile(const DaysheetDC* printerDc, char* file, int32_t size);
// GetNippoReason.
int32_t CopyFailureReason(const DaysheetDC* printerDc, char* reason, int32_t size);
// GetNippoPaper.
int32_t CopyHoldingPaper(const DaysheetDC* printerDc, char* paper, int32_t size);

}  // namespace daysheet
